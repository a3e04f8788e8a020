#include "engine/render/MeshRenderer.h"

#include "engine/render/Quality.h"

namespace vx {
namespace {

/// Of a change's distance: the band over which one detail dissolves into the next. At 300 km/h it still takes a
/// fifth of a second at low quality, where details change nearest.
constexpr float HandOver = 0.2f;

} // namespace

void MeshRenderer::SetSharedMaterial(MaterialPtr material) {
    mMaterial = std::move(material);
    mMaterialOwner = 0;
}

const MaterialPtr& MeshRenderer::OwnMaterial() {
    if (mMaterial && mMaterialOwner != Id()) {
        mMaterial = mMaterial->Copy();
        mMaterialOwner = Id();
    }
    return mMaterial;
}

Mesh* MeshRenderer::MeshAt(float distance) const {
    const bool isLow = Quality::IsLow();
    if (distance >= DrawDistance || (isLow && distance >= LowQualityDistance)) {
        return nullptr;
    }
    const float reach = isLow ? LowDetailReach : 1;
    Mesh* mesh = GetMesh().get();
    for (const Detail& detail : Details) {
        if (distance >= detail.From * reach) {
            mesh = detail.Simpler.get();
        }
    }
    return mesh;
}

std::array<MeshRenderer::Showing, 2> MeshRenderer::ShowingAt(float distance) const {
    const bool isLow = Quality::IsLow();
    const float end = std::min(DrawDistance, isLow ? LowQualityDistance : NoLimit);
    if (distance >= end) {
        return {};
    }
    const float reach = isLow ? LowDetailReach : 1;
    Mesh* mesh = GetMesh().get();
    for (const Detail& detail : Details) {
        const float change = detail.From * reach;
        const float half = change * HandOver / 2;
        if (distance < change - half) {
            break;
        }
        if (distance < change + half && detail.From * reach < end) {
            const float nearShare = (change + half - distance) / (2 * half);
            return {Showing{mesh, {0, nearShare}}, Showing{detail.Simpler.get(), {nearShare, 1}}};
        }
        mesh = detail.Simpler.get();
    }
    const float fadeFrom = end * (1 - HandOver);
    // Where low quality cuts a mesh short, it dissolves rather than pops.
    if ((Dissolves || end < DrawDistance) && end < NoLimit && distance > fadeFrom) {
        return {Showing{mesh, {0, (end - distance) / (end - fadeFrom)}}};
    }
    return {Showing{mesh}};
}

} // namespace vx
