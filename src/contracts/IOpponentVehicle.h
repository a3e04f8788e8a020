// The other player's car of an online race, as the road and the traffic see it.
#pragma once

namespace vx {

class IOpponentVehicle {
public:
    virtual ~IOpponentVehicle() = default;

    /// Head and tail lamps.
    virtual void SetLamp(bool on) = 0;
    virtual float GetSpeedMs() const = 0;
};

} // namespace vx
