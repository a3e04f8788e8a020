/*
 * Passes each change of the box on to the ColliderIndex, which measures it again only at the next
 * query of its layer.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/physics/ColliderIndex.h"

namespace vx {

void BoxCollider::SetCentre(Vec3 centre) {
    mDesc.Centre = centre;
    OnPoseChanged();
}

void BoxCollider::SetSize(Vec3 size) {
    mDesc.Size = size;
    OnPoseChanged();
}

Bounds BoxCollider::WorldBounds() const { return ColliderIndex::Measure(*this).Enclosure(); }

void BoxCollider::OnEnable() { ColliderIndex::Get().Insert(*this); }

void BoxCollider::OnDisable() {
    ColliderIndex::Get().Remove(*this);
    // Forgotten here, so an overlap that still exists after the next enabling counts as new.
    mTouching.clear();
}

void BoxCollider::OnPoseChanged() { ColliderIndex::Get().NoteMoved(*this); }

// Remove works from the layer noted at insertion, and Insert then reads the new one from the
// owner. An absent collider has nothing to move.
void BoxCollider::OnLayerChanged() {
    if (mLayer >= 0) {
        ColliderIndex::Get().Remove(*this);
        ColliderIndex::Get().Insert(*this);
    }
}

} // namespace vx
