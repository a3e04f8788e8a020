/*
 * Reads torque curves, finds their peaks and names gears, with free functions that keep no state.
 * The curve functions find rpm from an entry's index times rpmStep, so the same step must go with
 * the same curve throughout.
 */
#include "vehicle/engine/Powertrain.h"

#include "contracts/IVehicleControlInterface.h"
#include "vehicle/Units.h"

namespace vx::Powertrain {

// Needs a non-empty curve and a positive rpmStep. With entries 100, 200, 300 and a step of 1000,
// 1250 rpm gives x = 1.25, a quarter of the way from 200 to 300: 225.
float TorqueAt(std::span<const float> curve, float rpmStep, float rpm) {
    const float x = rpm / rpmStep;
    if (x >= float(curve.size() - 1)) {
        return curve.back();
    }
    // Written as a negation so that NaN, which fails every comparison, also ends here and never
    // becomes an index.
    if (!(x >= 0)) {
        return curve.front();
    }
    const auto i = size_t(x);
    return Math::Lerp(curve[i], curve[i + 1], x - float(i));
}

Peaks CalculateMaxPowerTorque(std::span<const float> curve, float rpmStep) {
    Peaks peaks;
    for (size_t i = 1; i < curve.size(); ++i) {
        const float rpm = float(i) * rpmStep;
        // The strict comparison keeps the lowest rpm when entries tie.
        if (const float power = Horsepower(curve[i], rpm); power > peaks.Power) {
            peaks.Power = power;
            peaks.PowerRpm = rpm;
        }
        if (curve[i] > peaks.Torque) {
            peaks.Torque = curve[i];
            peaks.TorqueRpm = rpm;
        }
    }
    // Rounded only after the loop, so that the search compares exact values.
    peaks.Power = float(Math::RoundToInt(peaks.Power));
    peaks.Torque = float(Math::RoundToInt(peaks.Torque));
    return peaks;
}

float Horsepower(float torque, float rpm) { return torque * rpm / TorqueRpmPerHorsepower; }

std::string GearLabel(int gear, bool automatic) {
    if (gear < Gears::First) {
        return gear == Gears::Reverse ? "R" : "N";
    }
    return (automatic ? "S" : "M") + std::to_string(gear - Gears::Neutral);
}

} // namespace vx::Powertrain
