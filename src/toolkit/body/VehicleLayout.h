// The measures of a vehicle, and the points where lamps, flames and cameras go. Known without building any mesh.
// Metres, with the origin on the ground under the middle of the vehicle and the nose towards +z.
#pragma once

#include "engine/core/Math.h"

#include <array>
#include <vector>

namespace vx {

enum class WheelPlace { eFrontLeft, eFrontRight, eRearLeft, eRearRight };

struct VehicleLayout {
    Vec3 Size{0}; ///< Width without mirrors, height, length.
    float WheelRadius = 0;
    float TyreWidth = 0;
    std::array<Vec3, 4> Hubs{}; ///< The middle of each wheel, by WheelPlace.

    // Left, then right; each just outside its lamp's glass.
    std::array<Vec3, 2> HeadLamps{};
    std::array<Vec3, 2> TailLamps{};
    std::array<Vec3, 2> FrontSignals{};
    std::array<Vec3, 2> RearSignals{};

    std::vector<Vec3> Exhausts; ///< The mouths, which face -z.
    /// Just off the middle of each upright plate. The rear one reads from behind without a turn.
    Vec3 FrontPlate{0};
    Vec3 RearPlate{0};
    Vec2 PlateSize{0}; ///< The room for dark lettering.

    Vec3 DriverEye{0}; ///< The cockpit is made for a level camera here, with a vertical field of about 55 degrees.
    Vec3 BonnetEye{0};

    Vec3 Hub(WheelPlace place) const { return Hubs[size_t(place)]; }
};

} // namespace vx
