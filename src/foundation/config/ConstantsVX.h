// Unit vectors, and conversions between speeds of rotation.
#pragma once

#include "engine/core/Math.h"

namespace vx::ConstantsVX {

inline constexpr Vec2 Vec2Up{0, 1};
inline constexpr Vec2 Vec2Right{1, 0};
inline constexpr Vec3 Vec3Zero{0, 0, 0};
inline constexpr Vec3 Vec3Left{-1, 0, 0};
inline constexpr Vec3 Vec3Forward{0, 0, 1};
inline constexpr Vec3 Vec3Up{0, 1, 0};
inline constexpr Vec3 Vec3Down{0, -1, 0};

inline constexpr float RDS2RPM = 9.5493f;    ///< Radians a second to revolutions a minute.
inline constexpr float RPM2RDS = 0.1047197f; ///< And back.
inline constexpr float RPM2DEGSEC = 6;       ///< Revolutions a minute to degrees a second.

} // namespace vx::ConstantsVX
