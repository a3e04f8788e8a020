// The least that is known of any moving vehicle: what a pushed traffic car and the drone need of the player's car.
#pragma once

#include "engine/core/Math.h"

namespace vx {

class IVehicleInterface {
public:
    virtual ~IVehicleInterface() = default;

    /// Where it last moved itself to. Traffic cars answer zero here and for the acceleration.
    virtual Vec3 DirtyPosition() const = 0;
    /// m/s² in its last step.
    virtual float CurrentAcc() const = 0;
    /// Along its own direction of travel.
    virtual float CurrentSpeedMs() const = 0;
    virtual void SetCurrentSpeedMs(float speed) = 0;
    virtual float Mass() const = 0;
};

} // namespace vx
