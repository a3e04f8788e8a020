// A tinted pane that mirrors its surroundings.
#include "common.glsl"
#include "lights.glsl"

VARYING vec4 vColour;
VARYING vec2 vUv;
VARYING vec3 vSight;
VARYING vec3 vNormal;
VARYING vec4 vFog;

#ifdef VERTEX
void main() {
    vec3 world = Place();
    vSight = world - uEyeAndTime.xyz;
    vNormal = WorldNormal();
    vUv = TiledUv();
    vFog = FogAt(world);
    vColour = aColour * _Color * aTint;
    vColour.rgb *= AmbientLight(vNormal) + 0.5 * uSunLight.rgb * SunShare(vNormal);
}

#else
uniform sampler2D _MainTex;
uniform sampler2D _AlphaTex;
uniform float _ReflectValue;

void main() {
    vec4 pane = vColour;
#ifdef HAS_MainTex
    pane.rgb *= texture(_MainTex, vUv).rgb;
#endif
#ifdef HAS_AlphaTex
    pane.a *= texture(_AlphaTex, vUv).a;
#endif
    vec3 normal = normalize(vNormal);
    vec3 sight = normalize(vSight);
    vec3 mirrored = reflect(sight, normal);
    float shine = Saturate(_ReflectValue * (1.0 + 2.4 * Fresnel(normal, sight)));
    vec3 colour = mix(pane.rgb * pane.a, Surroundings(mirrored), shine) + SunGlint(mirrored, 700.0) * (8.0 * _ReflectValue);
    float alpha = mix(pane.a, 1.0, shine);
    oColour = vec4(mix(colour, vFog.rgb * alpha, FogAmount(vFog)), alpha);
}
#endif
