// The light that falls on a surface, and what a glossy one mirrors.

vec3 AmbientLight(vec3 normal) { return mix(uGroundLight.rgb, uSkyLightAndGlow.rgb, Saturate(normal.y * 0.4 + 0.6)); }

// It wraps a little past the edge of the shadow, so that a low sun still warms the ground.
float SunShare(vec3 normal) { return Saturate(dot(normal, uToSun.xyz) * 0.9 + 0.1); }

#ifdef VERTEX
uniform vec4 uPointWeights;

vec3 PointLight(vec3 world, vec3 normal) {
    vec3 sum = vec3(0.0);
#ifdef POINTS
    for (int i = 0; i < 4; ++i) {
        vec3 offset = uPointPlaces[i].xyz - world;
        float range = length(offset) + 0.001;
        float facing = Saturate(dot(normal, offset) / range * 0.8 + 0.2);
        sum += uPointLights[i].rgb * (uPointWeights[i] * facing * Square(Saturate(1.0 - range * uPointPlaces[i].w)));
    }
#endif
    return sum;
}

#else
uniform vec4 uSpotWeights;

// A spot's weight is the same over a whole draw, so a draw beyond the lamps' reach skips them: one program serves both.
vec3 SpotLight(vec3 world, vec3 normal) {
    vec3 sum = vec3(0.0);
    for (int i = 0; i < 2; ++i) {
        if (uSpotWeights[i] <= 0.0) continue;
        vec3 offset = world - uSpotPlaces[i].xyz;
        float range = length(offset) + 0.001;
        vec3 ray = offset / range;
        float cone = Saturate((dot(ray, uSpotAxes[i].xyz) - uSpotAxes[i].w) * uSpotLights[i].w);
        // Headlamps graze the road, which true shading would leave dark.
        float facing = Saturate(0.8 - 3.0 * dot(normal, ray));
        sum += uSpotLights[i].rgb * (uSpotWeights[i] * facing * Square(cone * Saturate(1.0 - range * uSpotPlaces[i].w)));
    }
    return sum / (1.0 + 0.25 * sum);
}

#ifdef HAS_Cube
uniform samplerCube _Cube;
uniform mat4 _Rotation;
#endif

// The sky over a dark ground, with a crisp skyline that shows a body's shape. The cubemap lies over both.
vec3 Surroundings(vec3 direction) {
    vec3 ground = mix(uGround.rgb, uHorizon.rgb, 0.3 * Square(Square(Saturate(1.0 + direction.y))));
    vec3 colour = mix(ground, SkyColour(direction), Saturate(direction.y * 22.0));
#ifdef HAS_Cube
    vec4 near = texture(_Cube, mat3(_Rotation) * direction);
    colour = colour * (1.0 - near.a) + near.rgb;
#endif
    return colour;
}

// How much more a surface mirrors when it is seen edge on, from 0 to 1.
float Fresnel(vec3 normal, vec3 sight) { return Square(Square(1.0 - Saturate(abs(dot(normal, sight))))); }

vec3 SunGlint(vec3 mirrored, float power) { return uSunLight.rgb * Lobe(Saturate(dot(mirrored, uToSun.xyz)), power); }
#endif
