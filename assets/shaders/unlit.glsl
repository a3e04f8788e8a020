// A colour and a texture that take no light: solid, see-through or added to what is behind.
#include "common.glsl"

VARYING vec4 vColour;
VARYING vec2 vUv;
VARYING vec4 vFog;

#ifdef VERTEX
uniform vec4 _TintColor;

void main() {
    vFog = FogAt(Place());
    vUv = TiledUv();
    vColour = TintedColour() * _TintColor;
#ifndef SOLID
    vColour.rgb *= vColour.a;
#endif
}

#else
uniform sampler2D _MainTex;

void main() {
    vec4 colour = vColour;
#ifdef HAS_MainTex
    colour *= texture(_MainTex, vUv);
#endif
#if defined(SOLID)
    oColour = vec4(Fogged(colour.rgb, vFog), 1.0);
#elif defined(ADDITIVE)
    oColour = vec4(colour.rgb * (1.0 - FogAmount(vFog)), 0.0);
#else
    oColour = vec4(mix(colour.rgb, vFog.rgb * colour.a, FogAmount(vFog)), colour.a);
#endif
}
#endif
