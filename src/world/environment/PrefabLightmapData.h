// Carries an object's baked light with it: adds its lightmaps to the scene's list, and points its renderers at them.
#pragma once

#include "engine/render/Texture.h"
#include "engine/scene/Component.h"

#include <vector>

namespace vx {

class Light;
class MeshRenderer;

class PrefabLightmapData final : public Component {
public:
    struct RendererInfo {
        Ref<MeshRenderer> Renderer;
        int LightmapIndex = 0; ///< A place in Lightmaps.
        Vec4 LightmapOffsetScale{1, 1, 0, 0};
    };

    std::vector<RendererInfo> Renderers;
    std::vector<TexturePtr> Lightmaps;
    /// Those whose light is in the lightmaps already.
    std::vector<Ref<Light>> Lights;

    void OnCreate() override;
};

} // namespace vx
