// The pictures of the driving controls, which the HUD and the settings page's preview share.
#pragma once

namespace vx::screens::ControlArt {

inline constexpr const char* Wheel = "control-wheel";
inline constexpr const char* Throttle = "control-throttle"; ///< 2 wide to 3 high.
inline constexpr const char* Brake = "control-brake";       ///< Square.
inline constexpr const char* Nitro = "control-nitro";       ///< White.
/// An icon, for RoundButton: the hand brake's lamp, a P in a ring between two arcs.
inline constexpr const char* HandBrake = "hand-brake";

void AddSprites();

} // namespace vx::screens::ControlArt
