// The units of the cars' arithmetic, and the speeds below which a race car never drops.
#pragma once

#include "foundation/config/ConstantsVX.h"

namespace vx {

inline constexpr float KmhPerMs = 3.6f;
inline constexpr float KilometresPerMile = 1.6f;
inline constexpr float RpmToRadiansPerSecond = ConstantsVX::RPM2RDS;
inline constexpr float RadiansPerSecondToRpm = ConstantsVX::RDS2RPM;
/// Torque in N·m times rpm, over this, is horsepower.
inline constexpr float TorqueRpmPerHorsepower = 7120.4785f;

/// 40 km/h: the floor during a race.
inline constexpr float MinSpeedMs = 11.111111f;
/// The floor before the start.
inline constexpr float AwakeSpeedMS = 17;

} // namespace vx
