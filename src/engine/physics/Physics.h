// Questions about where the colliders are. Nothing here moves anything.
#pragma once

#include "engine/physics/BoxCollider.h"
#include "engine/scene/Layers.h"

#include <limits>

namespace vx {

/// False, with a distance of 0, for a miss.
struct RayHit {
    Ref<BoxCollider> Collider;
    Vec3 Point{0};
    Vec3 Normal{0};
    float Distance = 0;

    explicit operator bool() const { return bool(Collider); }
};

namespace Physics {

/// The nearest box, trigger or not, on the masked layers. A box that the ray starts in is ignored; a move made earlier
/// in this frame counts. The direction need not be a unit vector.
RayHit Raycast(Vec3 origin, Vec3 direction, float maxDistance = std::numeric_limits<float>::max(),
               LayerMask layers = Layers::Solid);

/// For the engine's physics step: calls OnTriggerEnter for the overlaps that are new.
void DetectTriggers();

} // namespace Physics
} // namespace vx
