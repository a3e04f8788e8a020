// Mountains and skylines beyond the fog, which fade into the sky towards their feet.
#include "common.glsl"
#include "lights.glsl"

VARYING vec3 vColour;

#ifdef VERTEX
void main() {
    vec3 world = Place();
    vec3 normal = WorldNormal();
    vec3 lit = aColour.rgb * (AmbientLight(normal) + uSunLight.rgb * SunShare(normal));
    vColour = mix(FogAt(world).rgb, lit, aColour.a);
}

#else
void main() { oColour = vec4(vColour, 1.0); }
#endif
