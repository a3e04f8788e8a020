#include "engine/render/MeshRenderer.h"

#include "engine/render/Quality.h"

namespace vx {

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
    const float reach = isLow ? Quality::LowDetailReach : 1;
    Mesh* mesh = mMesh.get();
    for (const Detail& detail : Details) {
        if (distance >= detail.From * reach) {
            mesh = detail.Simpler.get();
        }
    }
    return mesh;
}

} // namespace vx
