// One obstacle that a car's probes have seen.
#pragma once

#include "engine/physics/BoxCollider.h"

namespace vx::Config {

struct CollisionInfo {
    Vec3 Velocity{0}; ///< m/s.
    float Speed = 0;
    float Mass = 0; ///< kg.
    int Type = 0;
    int Type2 = 0;
    Ref<BoxCollider> Collider;
    float Distance = -1; ///< Metres; -1 when nothing was seen.
};

} // namespace vx::Config
