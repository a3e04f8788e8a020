// The inside of a tunnel, which no sun reaches and whose depths are lost in a haze of their own.
#include "common.glsl"
#include "lights.glsl"

VARYING vec3 vColour;
VARYING vec2 vUv;
VARYING vec2 vPlace;
VARYING vec3 vWorld;
VARYING vec4 vFog;
VARYING float vDepth;

#ifdef VERTEX
void main() {
    vWorld = Place();
    vUv = TiledUv();
    vPlace = aPosition.xz;
    vColour = TintedColour().rgb;
    vDepth = gl_Position.w;
    vFog = FogAt(vWorld);
    // The day's fog lies only between a mouth and a camera that is out in the sun.
    vFog.a *= Saturate(uSunLight.r * 2.0);
}

#else
uniform sampler2D _MainTex;
uniform vec4 _Haze;
uniform vec4 _Lamp;
uniform float _LampSpacing;

void main() {
    vec3 colour = vColour;
#ifdef HAS_MainTex
    float pool = smoothstep(0.0, 1.0, 1.0 - abs(fract(vPlace.y / _LampSpacing) * 2.0 - 1.0));
    vec3 light = vec3(0.3) + _Lamp.rgb * (0.36 + pool * (0.55 + 0.04 * abs(vPlace.x)));
    light += 0.6 * SpotLight(vWorld, vec3(0.0, 1.0, 0.0));
    colour *= light * texture(_MainTex, vUv).rgb;
#endif
    colour = mix(colour, _Haze.rgb, vDepth / (vDepth + 170.0));
    oColour = vec4(Fogged(colour, vFog), 1.0);
}
#endif
