// The light and air of a scene. A scene sets all of it as it is built: `Lighting::Current() = {...}`.
#pragma once

#include "engine/render/Material.h"

#include <map>

namespace vx {

struct Lighting {
    static Lighting& Current();

    /// The light from above; what faces down gets it multiplied by GroundBounce.
    Color Ambient{0.5f, 0.54f, 0.62f};
    Color GroundBounce{0.62f, 0.56f, 0.48f};

    /// Also the sky's colour at the horizon.
    Color FogColor{0.75f, 0.84f, 0.93f};
    /// Metres from the camera at which fog begins and is complete. An end of 0 switches it off.
    float FogStart = 0;
    float FogEnd = 0;

    /// With the shader "Sky"; null shows the camera's background. Glossy surfaces mirror its colours.
    MaterialPtr Sky;
    /// The cubemap of glossy materials that have no "_Cube" of their own.
    TexturePtr Reflection;

    /// Scales the Emission of the scenery's vertices: 0 by day, 1 at night.
    float Glow = 0;
    /// In a lightmap, red is lamp light, green the sun's shadow and blue the sky's; opaque black changes nothing.
    std::vector<TexturePtr> Lightmaps;
    // Either may be shorter, or hold nulls; by the same place as Lightmaps.
    /// Where the lamp light comes from: rgb is the direction, from 0 to 1 for -1 to 1, and alpha its share.
    std::vector<TexturePtr> LightmapsDir;
    /// The sun's light in red, where it is known apart from the lightmap: 1 in the sun, 0 in its shadow.
    std::vector<TexturePtr> ShadowMasks;
    /// What a lightmap's full red adds to the light; it may pass 1.
    Color LampLight = Colors::Black;

    /// Properties for every material that does not set them itself.
    std::map<std::string, Material::Value, std::less<>> Globals;
};

} // namespace vx
