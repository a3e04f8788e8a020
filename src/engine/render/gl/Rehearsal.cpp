#include "engine/render/gl/Rehearsal.h"

#include "engine/render/Lighting.h"
#include "engine/render/Making.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/gl/Painter.h"
#include "engine/scene/Scenes.h"

#include <set>

namespace vx::Gl {

namespace {

bool HasArrived(int newest) {
    return std::ranges::any_of(MeshRenderer::Running(),
                               [newest](const MeshRenderer* each) { return each->Id() > newest; });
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

bool Rehearsal::Make(Painter& painter, const Lighting& air) {
    const std::vector<const MeshRenderer*> arrived = Arrived(mNewestMade);
    if (arrived.empty()) {
        return false;
    }
    std::vector<MeshPtr> meshes;
    std::vector<TexturePtr> textures;
    for (const MeshRenderer* renderer : arrived) {
        // What the GPU has already may have been dropped here, and need not be made again.
        const auto addMesh = [&meshes](const MeshPtr& mesh) {
            if (mesh && !IsCurrent(mesh->Gpu, mesh->Version())) {
                meshes.push_back(mesh);
            }
        };
        const auto addTexture = [&textures](const TexturePtr& texture) {
            if (texture && !IsCurrent(texture->Gpu, texture->Version())) {
                textures.push_back(texture);
            }
        };
        addMesh(renderer->GetMesh());
        for (const MeshRenderer::Detail& detail : renderer->Details) {
            addMesh(detail.Simpler);
        }
        std::ranges::for_each(painter.TexturesRead(*renderer->SharedMaterial()), addTexture);
        if (size_t(renderer->LightmapIndex) < air.Lightmaps.size()) {
            addTexture(air.Lightmaps[size_t(renderer->LightmapIndex)]);
        }
    }
    // Each goes to the GPU as soon as it is made, and its copy here is dropped.
    MakeTogether(meshes, textures, [&painter](const MeshPtr& mesh, const TexturePtr& texture) {
        mesh ? painter.Upload(*mesh) : void(painter.Use(texture));
    });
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
        const auto lightmap = size_t(renderer->LightmapIndex);
        const bool isMapped = lightmap < view.Air->Lightmaps.size() && view.Air->Lightmaps[lightmap];
        looks.insert({.Look = renderer->SharedMaterial().get(),
                      .Shape = &painter.Screenful(),
                      .Lightmap = isMapped ? renderer->LightmapIndex : -1});
    }
    // A driver finishes a shader only when it draws with it, so each is drawn, shrunk to a point.
    View unseen = view;
    unseen.Items.clear();
    for (const DrawKey& key : looks) {
        unseen.Items.push_back({.Key = key, .Placed = {.Rows = glm::mat3x4{0}}});
    }
    const DrawStats counted = painter.TakeStats();
    painter.DrawScene(unseen);
    painter.SetStats(counted);
}

} // namespace vx::Gl
