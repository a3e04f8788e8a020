/*
 * Merges an object's own lightmaps into the scene's lists when it is created, then translates each
 * renderer's index from the object's list to the scene's. The vector of places is the link: entry
 * i holds the scene place of the object's map i.
 */
#include "world/environment/PrefabLightmapData.h"

#include "engine/render/Lighting.h"
#include "engine/render/MeshRenderer.h"

#include <algorithm>

namespace vx {
namespace {

/// Copies of one object share their lightmaps, so each is listed once: a map already in the scene's list keeps the
/// last place that it has there.
int PlaceInScene(const TexturePtr& colour, const TexturePtr& direction, const TexturePtr& shadowMask) {
    Lighting& air = Lighting::Current();
    const auto found = std::ranges::find(air.Lightmaps.rbegin(), air.Lightmaps.rend(), colour);
    if (found != air.Lightmaps.rend()) {
        // Searching from the back, a match at index 2 of 3 gives rend - found = 3, and 3 - 1 = 2.
        return int(air.Lightmaps.rend() - found) - 1;
    }
    const size_t place = air.Lightmaps.size();
    air.Lightmaps.push_back(colour);
    for (auto [list, map] : {std::pair{&air.LightmapsDir, &direction}, std::pair{&air.ShadowMasks, &shadowMask}}) {
        // Keeps the three lists in step: with place 2 and an empty direction list, two null
        // entries come before the new map.
        list->resize(place + 1);
        list->back() = *map;
    }
    return int(place);
}

} // namespace

void PrefabLightmapData::OnCreate() {
    if (Renderers.empty()) {
        return;
    }
    const auto alongside = [this](const std::vector<TexturePtr>& maps, size_t i) {
        return maps.size() == Lightmaps.size() ? maps[i] : nullptr;
    };
    std::vector<int> places;
    for (size_t i = 0; i < Lightmaps.size(); ++i) {
        places.push_back(PlaceInScene(Lightmaps[i], alongside(LightmapsDir, i), alongside(ShadowMasks, i)));
    }
    for (const RendererInfo& info : Renderers) {
        if (info.Renderer) {
            // An index outside Lightmaps, a negative one included, makes at() throw.
            info.Renderer->LightmapIndex = places.at(size_t(info.LightmapIndex));
            info.Renderer->LightmapScaleOffset = info.LightmapOffsetScale;
        }
    }
    for (const LightInfo& info : Lights) {
        if (info.Light) {
            info.Light->LightmapBakeType = info.LightmapBaketype;
        }
    }
}

} // namespace vx
