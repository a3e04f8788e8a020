// Narrowing that stops at the ends of the range, so that a fortune never wraps into a debt.
#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

namespace vx {

/// Truncates towards zero; 0 for NaN. A double holds every sum or small multiple of ints exactly.
inline int SaturateToInt(double value) {
    using Limits = std::numeric_limits<int>;
    return std::isnan(value) ? 0 : int(std::clamp<double>(value, Limits::min(), Limits::max()));
}

} // namespace vx
