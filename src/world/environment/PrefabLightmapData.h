// Carries an object's baked light with it: adds its lightmaps to the scene's lists, and points its renderers at them.
#pragma once

#include "engine/render/Light.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"

#include <vector>

namespace vx {

class MeshRenderer;

class PrefabLightmapData final : public Component {
public:
    struct RendererInfo {
        Ref<MeshRenderer> Renderer;
        int LightmapIndex = 0; ///< A place in Lightmaps.
        Vec4 LightmapOffsetScale{1, 1, 0, 0};
    };
    /// How a light's light was baked into the maps.
    struct LightInfo {
        Ref<vx::Light> Light;
        vx::Light::BakeType LightmapBaketype = vx::Light::BakeType::eBaked;
    };

    std::vector<RendererInfo> Renderers;
    /// By the same place: the colour maps, and the direction maps and shadow masks, which go with them only when
    /// there is one for each colour map.
    std::vector<TexturePtr> Lightmaps, LightmapsDir, ShadowMasks;
    std::vector<LightInfo> Lights;

    void OnCreate() override;
};

} // namespace vx
