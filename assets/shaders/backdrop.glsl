// Mountains and skylines beyond the fog, which fade into the sky towards their feet.
#include "common.glsl"
#include "lights.glsl"

VARYING vec3 vColour;
VARYING vec3 vWindow; // The column and the floor, and how brightly it is lit.

#ifdef VERTEX
void main() {
    vec3 world = Place();
    vec3 normal = WorldNormal();
    vec3 lit = aColour.rgb * (AmbientLight(normal) + uSunLight.rgb * SunShare(normal));
    vColour = mix(FogAt(world).rgb, lit, aColour.a);
    vWindow = vec3(aUv, aFinish.z * Square(uSkyLightAndGlow.w));
}

#else
void main() {
    vec2 cell = fract(floor(vWindow.xy) * vec2(0.1031, 0.1973));
    float luck = fract(dot(cell, cell.yx + 19.19) * (cell.x + cell.y + 7.0) * 13.7);
    vec2 pane = clamp(1.5 - 4.0 * abs(fract(vWindow.xy) - 0.5), 0.0, 1.0);
    vec3 light = mix(vec3(1.0, 0.74, 0.4), vec3(0.55, 0.8, 1.0), fract(luck * 9.0));
    oColour = vec4(vColour + light * (vWindow.z * pane.x * pane.y * Saturate(luck * 2.4 - 1.3)), 1.0);
}
#endif
