// The units of the cars' arithmetic, and the speeds below which a race car never drops.
#pragma once

namespace vx {

inline constexpr float KmhPerMs = 3.6f;
inline constexpr float KilometresPerMile = 1.6f;
inline constexpr float RpmToRadiansPerSecond = 0.1047197f;
inline constexpr float RadiansPerSecondToRpm = 9.5493f;
/// Torque in N·m times rpm, over this, is horsepower.
inline constexpr float TorqueRpmPerHorsepower = 7120.4785f;

/// 40 km/h: the floor during a race.
inline constexpr float MinSpeedMs = 11.111111f;
/// The floor before the start.
inline constexpr float AwakeSpeedMS = 17;

} // namespace vx
