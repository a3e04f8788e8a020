// What every shader shares: the view, the vertex's inputs, the sky's gradient and the fog.
// Colours are as the screen shows them. Textures and results have their alpha multiplied in.
// A software rasteriser runs both sides of every branch, so variants are chosen with #if.
precision highp float;

// Matches ViewBlock in the renderer.
layout(std140) uniform ViewBlock {
    mat4 uViewProjection;
    mat4 uScreenToDirection;
    vec4 uEyeAndTime;
    vec4 uToSun;
    vec4 uSunLight;
    vec4 uSkyLightAndGlow;
    vec4 uGroundLight;
    vec4 uLampLight;
    vec4 uFogScaleOffset;
    vec4 uHorizon;
    vec4 uZenith;
    vec4 uGround;
    vec4 uSunGlow;
    vec4 uToSunDisc;
    vec4 uSpotPlaces[2];
    vec4 uSpotAxes[2];
    vec4 uSpotLights[2];
    vec4 uPointPlaces[4];
    vec4 uPointLights[4];
};

uniform vec4 _Color;
uniform float _Fog;

float Saturate(float x) { return clamp(x, 0.0, 1.0); }
float Square(float x) { return x * x; }

// Close to pow(x, power) for x from 0 to 1, with a longer tail, and far cheaper.
float Lobe(float x, float power) { return Square(x / (0.5 * power * (1.0 - x) + x)); }

// The cloudless sky in a unit direction.
vec3 SkyColour(vec3 direction) {
    float haze = Square(Square(1.0 - Saturate(direction.y)));
    float glow = Lobe(Saturate(dot(direction, uToSunDisc.xyz)), 22.0);
    return mix(uZenith.rgb, uHorizon.rgb, haze * (0.45 + 0.55 * haze)) + uSunGlow.rgb * (glow * (0.55 + 0.45 * haze));
}

#ifdef VERTEX
#define VARYING out

layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColour;
layout(location = 4) in vec4 aFinish; // Gloss, metal, emission, tint.
layout(location = 5) in vec4 aRow0;
layout(location = 6) in vec4 aRow1;
layout(location = 7) in vec4 aRow2;
layout(location = 8) in vec4 aTint;
layout(location = 9) in vec4 aLightmap;

uniform vec4 _Tiling;
uniform vec4 _Scroll;

// Sets gl_Position, and returns the vertex's place in the world.
vec3 Place() {
    vec3 world = vec4(aPosition, 1.0) * mat3x4(aRow0, aRow1, aRow2);
    gl_Position = uViewProjection * vec4(world, 1.0);
    return world;
}

vec3 WorldNormal() {
    vec3 squaredScale = aRow0.xyz * aRow0.xyz + aRow1.xyz * aRow1.xyz + aRow2.xyz * aRow2.xyz;
    return normalize((aNormal / squaredScale) * mat3(aRow0.xyz, aRow1.xyz, aRow2.xyz));
}

vec2 TiledUv() { return aUv * _Tiling.xy + _Tiling.zw + fract(_Scroll.xy * uEyeAndTime.w); }

vec4 TintedColour() { return aColour * mix(vec4(1.0), _Color * aTint, aFinish.w); }

// After Place. Fog has the colour of the sky behind it, so a far tower fades out and leaves no outline. Its amount is
// left unclamped, which keeps it exact across large triangles.
vec4 FogAt(vec3 world) {
    return vec4(SkyColour(normalize(world - uEyeAndTime.xyz)), gl_Position.w * uFogScaleOffset.x + uFogScaleOffset.y);
}

#else
#define VARYING in

out vec4 oColour;

float FogAmount(vec4 fog) { return Saturate(fog.a) * _Fog; }
vec3 Fogged(vec3 colour, vec4 fog) { return mix(colour, fog.rgb, FogAmount(fog)); }

// While one detail dissolves into the next, each keeps the pixels whose rank in a 4 by 4 pattern lies in its range,
// which the other leaves: a screen door, far cheaper for a software rasteriser than blending. A variant of its own
// for the few draws that fade would cost a compiled program for each, which a software rasteriser keeps in memory.
#ifdef FADE
uniform vec2 uKeep;
void Dissolve() {
    ivec2 cell = ivec2(gl_FragCoord.xy) & 3;
    int mixed = cell.x ^ cell.y;
    int rank = ((mixed & 1) << 3) | ((cell.y & 1) << 2) | (mixed & 2) | (cell.y >> 1);
    float place = (float(rank) + 0.5) / 16.0;
    if (place < uKeep.x || place >= uKeep.y) discard;
}
#else
void Dissolve() {}
#endif
#endif
