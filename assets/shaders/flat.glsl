// Widgets and flares: triangles that are on the screen already.
#include "common.glsl"

VARYING vec4 vColour;
VARYING vec2 vUv;

#ifdef VERTEX
void main() {
    gl_Position = vec4(aPosition, 1.0);
    vUv = aUv;
    vColour = vec4(aColour.rgb * aColour.a, aColour.a);
#ifdef ADDITIVE
    vColour.a = 0.0;
#endif
}

#else
uniform sampler2D _MainTex;

void main() {
    oColour = vColour;
#ifdef HAS_MainTex
    oColour *= texture(_MainTex, vUv);
#endif
}
#endif
