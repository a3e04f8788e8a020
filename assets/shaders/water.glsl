// Level water that mirrors the sky in drifting ripples.
#include "common.glsl"
#include "lights.glsl"

VARYING vec3 vColour;
VARYING vec3 vSight;
VARYING vec2 vWave;
VARYING vec4 vFog;

#ifdef VERTEX
uniform float _WaveScale;

void main() {
    // The pattern repeats every 50 m, which divides the distance by which the world is shifted back.
    const float RepeatsPerMetre = 0.02;
    vec3 world = Place();
    vSight = world - uEyeAndTime.xyz;
    vWave = world.xz * (RepeatsPerMetre * _WaveScale) + uEyeAndTime.w * 0.01;
    vFog = FogAt(world);
    vColour = TintedColour().rgb * (uSkyLightAndGlow.rgb + uSunLight.rgb * SunShare(vec3(0.0, 1.0, 0.0)));
}

#else
uniform sampler2D uNoise;
uniform float _Shimmer;

void main() {
    vec3 sight = normalize(vSight);
    // Ripples flatten towards the horizon, where they would only flicker.
    vec2 slope = (texture(uNoise, vWave).gb - 0.5) * min(0.35, -2.5 * sight.y);
    vec3 normal = normalize(vec3(slope.x, 1.0, slope.y));
    vec3 mirrored = reflect(sight, normal);
    mirrored.y = abs(mirrored.y) + 0.08;
    mirrored = normalize(mirrored);
    vec3 colour = mix(vColour, SkyColour(mirrored), 0.12 + 0.6 * Fresnel(normal, sight));
    colour += uSunLight.rgb * Lobe(Saturate(dot(mirrored, uToSunDisc.xyz)), 250.0);
    float bearing = sight.x / (abs(sight.z) + 0.6) + 0.12 * slope.x;
    float streak = Square(Saturate(sin(bearing * 83.0) * sin(bearing * 31.0 + 1.0) + 4.0 * slope.y));
    vec3 town = mix(uLampLight.rgb, uLampLight.bgr, 0.4 + 0.6 * sin(bearing * 17.0));
    colour += town * (_Shimmer * (0.12 + streak) * Square(Saturate(1.0 + 3.0 * sight.y)));
    oColour = vec4(Fogged(colour, vFog), 1.0);
}
#endif
