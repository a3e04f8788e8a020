// Paint, chrome, rubber and lamps: a matt or metal base under a clear coat.
#include "common.glsl"
#include "lights.glsl"

VARYING vec3 vColour;
VARYING vec3 vLight;
VARYING vec3 vFinish; // Gloss, metal, glow.
VARYING vec2 vUv;
VARYING vec3 vWorld;
VARYING vec3 vSight;
VARYING vec3 vNormal;
VARYING vec4 vFog;

#ifdef VERTEX
uniform float _Gloss;
uniform float _Metal;
uniform float _Intensity;

// A twin that hangs below the floor at height 0 is lit as its original is.
bool IsFloorReflection() { return vWorld.y < 0.0 && determinant(mat3(aRow0.xyz, aRow1.xyz, aRow2.xyz)) < 0.0; }

void main() {
    vWorld = Place();
    vNormal = WorldNormal();
    vUv = TiledUv();
    vFog = FogAt(vWorld);
    vColour = TintedColour().rgb;
    vSight = vWorld - uEyeAndTime.xyz;
    if (IsFloorReflection()) {
        vNormal.y = -vNormal.y;
        vSight.y = -vSight.y;
    }
    vLight = AmbientLight(vNormal) + uSunLight.rgb * SunShare(vNormal) + PointLight(vWorld, vNormal);
// At night a faint light from the camera keeps a vehicle's shape and colour readable.
    float night = Saturate(1.0 - 2.2 * uSkyLightAndGlow.g);
    vLight += vec3(0.3, 0.32, 0.38) * (night * Saturate(0.25 - 0.75 * dot(vNormal, normalize(vSight))));
#ifdef ONE_FINISH
    vFinish = vec3(_Gloss, _Metal, _Intensity);
#else
    vFinish = vec3(aFinish.xy, aFinish.z * _Intensity);
#endif
}

#else
uniform sampler2D _MainTex;

void main() {
    float gloss = vFinish.x;
    float metal = vFinish.y;
    float glow = vFinish.z;
    vec3 base = vColour;
#ifdef HAS_MainTex
    base *= texture(_MainTex, vUv).rgb;
#endif
    vec3 normal = normalize(vNormal);
    vec3 sight = normalize(vSight);
    vec3 mirrored = reflect(sight, normal);
    vec3 surroundings = Surroundings(mirrored);

    // A metal's own colour spreads the sun into a wide sheen.
    vec3 sheen = SunGlint(mirrored, 14.0);
    vec3 light = mix(vLight, surroundings * 1.1 + vLight * 0.2, metal) + sheen * (0.25 * gloss + 0.6 * metal);
    vec3 colour = base * (light + 0.4 * SpotLight(vWorld, normal));

    // Squaring keeps the coat's veil out of the shade, so that paint stays deep between its highlights.
    float coat = gloss * mix(0.15 + 0.3 * metal, 0.75, Fresnel(normal, sight));
    colour = colour * (1.0 - 0.6 * coat) + surroundings * (0.35 + 0.65 * surroundings.g) * coat;
    colour += (SunGlint(mirrored, 500.0) * (1.6 * gloss) + sheen * 0.08) * gloss;

    // Past full strength a lamp burns towards white.
    float peak = max(base.r, max(base.g, base.b));
    colour += base * glow + vec3(0.45 * peak * peak * max(glow - 1.0, 0.0));
    oColour = vec4(Fogged(colour, vFog), 1.0);
}
#endif
