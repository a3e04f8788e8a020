// The arithmetic that the race car's engine and the showcase engine share.
#pragma once

#include <span>
#include <string>

namespace vx::Powertrain {

/// An engine's catalogue figures, in whole hp and N·m.
struct Peaks {
    float Power = 0;
    float Torque = 0;
    float PowerRpm = 0;
    float TorqueRpm = 0;
};

/// A torque curve has one entry for each rpmStep, from 0 rpm; it is level beyond its ends.
float TorqueAt(std::span<const float> curve, float rpmStep, float rpm);
/// The entry for 0 rpm does not count.
Peaks CalculateMaxPowerTorque(std::span<const float> curve, float rpmStep);
float Horsepower(float torque, float rpm);
/// "R", "N", or "S" (automatic) or "M" (manual) with the forward gear's number.
std::string GearLabel(int gear, bool automatic);

} // namespace vx::Powertrain
