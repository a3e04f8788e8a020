// The drawn parts of the lucky wheel and of its rev counter.
#pragma once

namespace vx::screens::WheelArt {

inline constexpr const char* Face = "wheel-face";   ///< The segments, as they lie at an angle of 0.
inline constexpr const char* Bezel = "wheel-bezel"; ///< The rim, the hub and the gloss, which stand still.
inline constexpr const char* Pointer = "wheel-pointer";
inline constexpr const char* Dial = "wheel-dial";
inline constexpr const char* Needle = "wheel-needle";

inline constexpr float Diameter = 512;
inline constexpr float BulbRadius = 239;
inline constexpr int BulbCount = 20;
inline constexpr float DialSize = 240;

void AddSprites();
/// Degrees clockwise from straight up.
float NeedleAngle(float rpm);

} // namespace vx::screens::WheelArt
