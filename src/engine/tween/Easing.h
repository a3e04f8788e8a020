// The curves that shape an animation's progress.
#pragma once

#include <string_view>

namespace vx {

enum class Easing {
    eLinear,
    eCubicIn,
    eCubicOut,
    eCubicInOut,
    eSineInOut,
    eExponentialOut,
    eOvershootOut, ///< Passes the end by a tenth, and settles back.
    ePunch,        ///< Swings about 0 and dies away: it starts and ends at 0.
};

/// The curve's value at a progress that is held to 0..1. Both ends are exact.
float Ease(Easing curve, float progress);
/// "linear", "easeInCubic", "easeOutCubic" or "easeInOutCubic"; any other name gives the exponential ease-out.
Easing EasingByName(std::string_view name);

} // namespace vx
