// The sky behind everything: the gradient, stars, the sun or moon, and one drifting layer of cloud.
#include "common.glsl"

VARYING vec3 vDirection;

#ifdef VERTEX
void main() {
    gl_Position = vec4(aPosition.xy, 1.0, 1.0);
    vec4 point = uScreenToDirection * vec4(aPosition.xy, 0.0, 1.0);
    vDirection = point.xyz / point.w;
}

#else
uniform sampler2D uNoise;
uniform vec4 _SunColor;
uniform vec4 _CloudColor;
uniform vec4 _CloudShade;
uniform float _SunSize;
uniform float _CloudCover;
uniform float _Stars;

// One star in each cell of a grid over the sky, most of them too faint to see.
float Stars(vec3 direction) {
    vec2 grid = direction.xz / (1.0 + direction.y) * 60.0;
    vec3 random = fract(floor(grid).xyx * vec3(0.1031, 0.1030, 0.0973));
    random += dot(random, random.yzx + 33.33);
    random = fract((random.xxy + random.yzz) * random.zyx);
    vec2 offset = fract(grid) - 0.15 - 0.7 * random.xy;
    return Saturate(1.0 - dot(offset, offset) * 90.0) * Square(Square(random.z));
}

void main() {
    vec3 direction = normalize(vDirection);
    direction.y = max(direction.y, 0.0);
    float aboveHaze = Saturate(direction.y * 7.0 - 0.1);
    vec3 colour = SkyColour(direction) + _Stars * Stars(direction) * aboveHaze;

    vec3 fromSun = direction - uToSunDisc.xyz;
    float radii = dot(fromSun, fromSun) / Square(radians(0.5 * _SunSize) + 0.00001);
    colour += _SunColor.rgb * (_SunColor.a * 0.4 / (1.0 + 0.45 * radii) * Saturate(direction.y * 40.0));
    colour = mix(colour, _SunColor.rgb, _SunColor.a * Saturate((1.0 - radii) * 5.0) * Saturate(direction.y * 90.0));

    vec2 overhead = direction.xz / (direction.y + 0.16) * vec2(0.25, 0.2) + vec2(uEyeAndTime.w / 900.0, 0.0);
    vec2 noise = texture(uNoise, overhead).rg;
    float depth = noise.r - mix(0.82, 0.25, _CloudCover);
    vec3 cloud = mix(_CloudShade.rgb, _CloudColor.rgb, Saturate(noise.g * 1.2 + 0.35 - depth * 2.2));
    cloud += uSunGlow.rgb * (0.35 * Lobe(Saturate(dot(direction, uToSunDisc.xyz)), 22.0));
    oColour = vec4(mix(colour, cloud, smoothstep(0.0, 0.13, depth) * aboveHaze * _CloudColor.a), 1.0);
}
#endif
