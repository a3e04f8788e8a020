// Anti-aliases a finished picture: where brightness changes sharply, it blurs along the edge and never across it.
#include "common.glsl"

VARYING vec2 vUv;

#ifdef VERTEX
void main() {
    gl_Position = vec4(aPosition, 1.0);
    vUv = aPosition.xy * 0.5 + 0.5;
}

#else
uniform sampler2D _MainTex;
uniform vec4 _PixelSize;

const float FaintestEdge = 0.04;
const float LongestBlur = 2.0; // Pixels either way.

vec3 At(vec2 pixels) { return textureLod(_MainTex, vUv + pixels * _PixelSize.xy, 0.0).rgb; }
float Brightness(vec3 colour) { return dot(colour, vec3(0.35, 0.5, 0.15)); }

void main() {
    // Each corner is the average of the four pixels round it.
    float a = Brightness(At(vec2(-0.5, -0.5)));
    float b = Brightness(At(vec2(0.5, -0.5)));
    float c = Brightness(At(vec2(-0.5, 0.5)));
    float d = Brightness(At(vec2(0.5, 0.5)));
    vec2 along = vec2(a + b - c - d, b + d - a - c);
    vec2 size = abs(along);
    float strength = max(size.x, size.y);
    along *= min(0.5 / (min(size.x, size.y) + 0.0001), LongestBlur / (strength + 0.0001));
    along *= Saturate(strength / FaintestEdge - 1.0);
    oColour = vec4(0.5 * (At(along * 0.7) + At(along * -0.7)), 1.0);
}
#endif
