// The small models of a race that are not vehicles.
#pragma once

#include "engine/core/Math.h"

#include <array>

namespace vx {

class Object;

struct DroneParts {
    std::array<Object*, 4> Propellers{}; ///< Each spins about its local z, which points up.
};

/// A four-rotor drone about 2 m across, with hangers that reach 0.4 m below its origin.
DroneParts AddDroneModel(Object& parent);
/// Adds a child with a framed board of that size in metres, centred on its origin and read from -z.
Object& AddDroneBoard(Object& parent, Vec2 size);
/// Adds a child with the glowing arrow that points down at the online opponent. Its tip is 1 m above the origin.
Object& AddOpponentArrow(Object& parent);

} // namespace vx
