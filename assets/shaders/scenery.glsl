// Matt scenery. Most of the screen is this, so all that can be is worked out for each vertex.
#include "common.glsl"
#include "lights.glsl"

// Lit windows fill much of a town's picture, high above the lightmap and the headlamps, so they go without both.
#if defined(LIGHTMAP) && !defined(HAS_Illum)
#define BAKED
#endif

VARYING vec3 vLit; // With baked light, without the sun.
VARYING vec3 vColour;
VARYING vec3 vSunlit;
VARYING vec2 vUv;
VARYING vec2 vLightmapUv;
VARYING vec3 vWorld;
VARYING vec3 vNormal;
VARYING vec4 vFog;
VARYING float vHeight; // Metres above the ground.

#ifdef VERTEX
uniform float _WallLight;

void main() {
    vWorld = Place();
    vNormal = WorldNormal();
    vUv = TiledUv();
    // A wall takes the light of the ground in front of it.
    vLightmapUv = (aPosition.xz + aNormal.xz) * aLightmap.xy + aLightmap.zw;
    vHeight = (1.0 - aColour.a) * 100.0;
    vFog = FogAt(vWorld);
#ifdef LIGHTMAP
    // What the fog has swallowed would still hide the clouds and the backdrop, so it sinks before it is dropped.
    float standing = 1.0 - smoothstep(0.86, 1.14, vFog.a);
    gl_Position = uViewProjection * vec4(vWorld.x, min(vWorld.y, vWorld.y * standing), vWorld.z, 1.0);
#endif

    const float GlowLevel = 1.1;
    float glow = Saturate(aFinish.z * uSkyLightAndGlow.w);
    vec3 colour = TintedColour().rgb;
    vColour = colour * (1.0 - glow);
    vSunlit = vColour * uSunLight.rgb * SunShare(vNormal);
    float skyShare = 1.0;
#ifdef HAS_Illum
    // Once its windows are lit, a wall sees little of the sky that lights the open road.
    skyShare = _WallLight;
#endif
    vLit = vColour * (AmbientLight(vNormal) * skyShare + PointLight(vWorld, vNormal)) + colour * (glow * GlowLevel);
#ifndef BAKED
    vLit += vSunlit * skyShare;
#endif
#ifdef HAS_Illum
    vLit += vColour * uLampLight.rgb * (0.3 * Saturate(1.0 - vHeight / 16.0));
#endif
}

#else
uniform sampler2D _MainTex;
uniform sampler2D _Illum;
uniform sampler2D uLightmap;
uniform sampler2D uLightmapDir;
uniform sampler2D uShadowMask;
uniform float _Emission;
uniform float _Glazing;
uniform float _ClipYLimit;
uniform float _ClipAbove;

void main() {
    Dissolve();
#ifdef HEIGHT_CLIP
    if ((vWorld.y > _ClipYLimit) == (_ClipAbove > 0.5)) discard;
#endif
    vec3 colour = vLit;
    float sunlit = 1.0;
#ifdef BAKED
    vec3 baked = texture(uLightmap, vLightmapUv).rgb;
#ifdef SHADOWMASK
    // The sun's shadow, where it was baked apart.
    baked.g = 1.0 - texture(uShadowMask, vLightmapUv).r;
#endif
#ifdef LIGHTMAP_DIR
    // Lamp light reaches a face by how far the face turns towards where it comes from.
    vec4 towards = texture(uLightmapDir, vLightmapUv);
    baked.r *= (dot(normalize(vNormal), towards.xyz * 2.0 - 1.0) * 0.5 + 0.5) / max(towards.w, 1e-4);
#endif
    baked *= clamp(1.0 - vHeight * vec3(0.09, 0.2, 0.4), 0.0, 1.0);
    sunlit -= baked.g;
    colour = colour * (1.0 - baked.b) + vSunlit * sunlit + vColour * uLampLight.rgb * baked.r;
#endif
#ifndef HAS_Illum
    colour += vColour * SpotLight(vWorld, vNormal);
#endif
#ifdef HAS_MainTex
    vec4 texel = texture(_MainTex, vUv);
#ifdef CUTOUT
    if (texel.a < 0.5) discard;
    texel.rgb /= texel.a;
#endif
#ifndef SHEEN
    // What is blue in a façade is glass, which the colour of the wall must not stain.
    float glass = _Glazing * Saturate((texel.b - texel.r) * 7.0);
    colour = mix(colour, vec3(max(colour.r, colour.b)), glass);
#endif
    colour *= texel.rgb;
#endif
#ifdef SHEEN
    // Seen edge on, asphalt mirrors a sun that stands ahead in a long streak.
    vec3 sight = vWorld - uEyeAndTime.xyz;
    float ahead = max(sight.z, 0.01);
    float aside = sight.x / ahead - uToSunDisc.x / max(uToSunDisc.z, 0.1);
    float grazing = Square(ahead / (ahead - 2.0 * min(sight.y, 0.0) + 2.0));
    colour += uSunLight.rgb * (Saturate(uToSunDisc.z) * grazing * (0.12 + 0.36 * sunlit) / (1.0 + 22.0 * aside * aside));
#endif
#ifdef HAS_Illum
    colour += texture(_Illum, vUv).rgb * _Emission;
#endif
    oColour = vec4(Fogged(colour, vFog), 1.0);
}
#endif
