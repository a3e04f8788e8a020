#include "world/environment/PrefabLightmapData.h"

#include "engine/render/Light.h"
#include "engine/render/Lighting.h"
#include "engine/render/MeshRenderer.h"

#include <algorithm>

namespace vx {
namespace {

/// Copies of one object share their lightmaps, so each is listed once.
int PlaceInScene(const TexturePtr& lightmap) {
    std::vector<TexturePtr>& listed = Lighting::Current().Lightmaps;
    const auto place = std::ranges::find(listed, lightmap) - listed.begin();
    if (place == std::ssize(listed)) {
        listed.push_back(lightmap);
    }
    return int(place);
}

} // namespace

void PrefabLightmapData::OnCreate() {
    if (Renderers.empty()) {
        return;
    }
    for (const RendererInfo& info : Renderers) {
        if (info.Renderer) {
            info.Renderer->LightmapIndex = PlaceInScene(Lightmaps.at(size_t(info.LightmapIndex)));
            info.Renderer->LightmapScaleOffset = info.LightmapOffsetScale;
        }
    }
    for (const Ref<Light>& light : Lights) {
        light->IsBaked = true;
    }
}

} // namespace vx
