// The pace that all parts of the race HUD keep, in real seconds.
#pragma once

namespace vx::HudTiming {

inline constexpr float MenuTranstitionTime = 0.18f;
inline constexpr float MenuDelayTime = 0;
/// From a button's click to its action, so that the press is seen and heard first.
inline constexpr float ButtonDelay = 0.1f;

} // namespace vx::HudTiming
