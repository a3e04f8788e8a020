#include "engine/render/gl/Rehearsal.h"

#include "engine/render/Lighting.h"
#include "engine/render/Making.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/gl/Gl.h"
#include "engine/render/gl/Painter.h"
#include "engine/render/gl/View.h"
#include "engine/scene/Scenes.h"

#include <set>

namespace vx::Gl {

namespace {

bool HasArrived(int newest) {
    return std::ranges::any_of(MeshRenderer::Running(),
                               [newest](const MeshRenderer* each) { return each->Id() > newest; });
}

/// How a renderer is drawn while it is rehearsed: all of the screen, shrunk to a point.
DrawKey LookOf(const MeshRenderer& renderer, Painter& painter, const Lighting& air) {
    const auto lightmap = size_t(renderer.LightmapIndex);
    const bool isMapped = lightmap < air.Lightmaps.size() && air.Lightmaps[lightmap];
    return {.Look = renderer.SharedMaterial().get(),
            .Shape = &painter.Screenful(),
            .Lightmap = isMapped ? renderer.LightmapIndex : -1};
}

/// Whether a look's pictures are all on the GPU already.
bool IsReady(const DrawKey& look, Painter& painter, const Lighting& air) {
    const auto isCurrent = [](const TexturePtr& texture) {
        return !texture || IsCurrent(texture->Gpu, texture->Version());
    };
    return std::ranges::all_of(painter.TexturesRead(*look.Look), isCurrent) &&
           (look.Lightmap < 0 || isCurrent(air.Lightmaps[size_t(look.Lightmap)]));
}

/// Draws each look, so that the driver finishes its shaders: a driver does that only when it draws with them.
void Rehearse(Painter& painter, View& unseen, std::span<const DrawKey> looks) {
    unseen.Items.clear();
    for (const DrawKey& key : looks) {
        unseen.Items.push_back({.Key = key, .Placed = {.Rows = glm::mat3x4{0}}});
    }
    const DrawStats counted = painter.TakeStats();
    painter.DrawScene(unseen);
    painter.SetStats(counted);
}

/// The renderers with a material that have appeared since `newest` was last moved on, which it now is.
std::vector<const MeshRenderer*> Arrived(int& newest) {
    const int known = newest;
    std::vector<const MeshRenderer*> arrived;
    if (!HasArrived(known)) {
        return arrived;
    }
    for (const MeshRenderer* renderer : Scenes::FindComponents<MeshRenderer>(Search::eAll)) {
        newest = std::max(newest, renderer->Id());
        if (renderer->Id() > known && renderer->SharedMaterial()) {
            arrived.push_back(renderer);
        }
    }
    return arrived;
}

} // namespace

bool Rehearsal::Make(Painter& painter, const Lighting& air, const Aim& aim) {
    const std::vector<const MeshRenderer*> arrived = Arrived(mNewestMade);
    if (arrived.empty()) {
        return false;
    }
    std::vector<MeshPtr> meshes;
    std::vector<TexturePtr> textures;
    std::vector<TexturePtr> lightmaps;
    std::set<DrawKey> looks;
    for (const MeshRenderer* renderer : arrived) {
        looks.insert(LookOf(*renderer, painter, air));
        // What the GPU has already may have been dropped here, and need not be made again.
        const auto addMesh = [&meshes](const MeshPtr& mesh) {
            if (mesh && !IsCurrent(mesh->Gpu, mesh->Version())) {
                meshes.push_back(mesh);
            }
        };
        const auto addTexture = [](std::vector<TexturePtr>& to, const TexturePtr& texture) {
            if (texture && !IsCurrent(texture->Gpu, texture->Version())) {
                to.push_back(texture);
            }
        };
        addMesh(renderer->GetMesh());
        for (const MeshRenderer::Detail& detail : renderer->Details) {
            addMesh(detail.Simpler);
        }
        for (const TexturePtr& texture : painter.TexturesRead(*renderer->SharedMaterial())) {
            addTexture(textures, texture);
        }
        if (size_t(renderer->LightmapIndex) < air.Lightmaps.size()) {
            addTexture(lightmaps, air.Lightmaps[size_t(renderer->LightmapIndex)]);
        }
    }
    // Most looks wait for a lightmap.
    textures.insert(textures.begin(), lightmaps.begin(), lightmaps.end());
    // Each goes to the GPU as soon as it is made, and its copy here is dropped. The pictures come first, and the
    // shaders of each look whose pictures are there are made ready while the helpers make the rest: a software driver
    // takes as long over them as the helpers over the meshes.
    std::optional<View> unseen;
    bool isAimed = false;
    const auto rehearseOne = [&] {
        const auto ready =
            std::ranges::find_if(looks, [&](const DrawKey& look) { return IsReady(look, painter, air); });
        if (ready != looks.end() && !isAimed) {
            unseen = aim();
            isAimed = true;
        }
        if (ready == looks.end() || !unseen) {
            return false;
        }
        Rehearse(painter, *unseen, std::span(&*ready, 1));
        looks.erase(ready);
        return true;
    };
    MakeTogether(
        meshes, textures,
        [&painter](const MeshPtr& mesh, const TexturePtr& texture) {
            mesh ? painter.Upload(*mesh) : void(painter.Use(texture));
        },
        rehearseOne);
    return !meshes.empty() || !textures.empty();
}

bool Rehearsal::IsDue() const { return HasArrived(mNewestId); }

void Rehearsal::Run(Painter& painter, const View& view) {
    const std::vector<const MeshRenderer*> arrived = Arrived(mNewestId);
    if (arrived.empty()) {
        return;
    }
    std::set<DrawKey> looks;
    for (const MeshRenderer* renderer : arrived) {
        if (!renderer->MeshAt(0)) {
            continue;
        }
        painter.Upload(*renderer->GetMesh());
        for (const MeshRenderer::Detail& detail : renderer->Details) {
            if (detail.Simpler) {
                painter.Upload(*detail.Simpler);
            }
        }
        looks.insert(LookOf(*renderer, painter, *view.Air));
    }
    // What was made ready while the meshes were made is drawn again, for almost nothing. Between the others, what
    // a helper has made ahead meanwhile goes to the GPU, rather than wait in the heap.
    View unseen = view;
    for (const DrawKey& look : looks) {
        Rehearse(painter, unseen, std::span(&look, 1));
        UploadMadeAhead(painter);
    }
}

void Rehearsal::UploadMadeAhead(Painter& painter) {
    for (const MeshPtr& mesh : TakeMadeAhead()) {
        painter.Upload(*mesh);
    }
}

} // namespace vx::Gl
