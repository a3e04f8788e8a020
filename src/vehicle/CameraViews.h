// The race camera's views, as the numbers that the saved setting and the car hold.
#pragma once

namespace vx::CameraViews {

inline constexpr int Top = 1;
inline constexpr int Outside = 2;
inline constexpr int Inside = 3;
inline constexpr int Hood = 4;

} // namespace vx::CameraViews
