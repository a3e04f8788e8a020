// Numbers as the player reads them.
#pragma once

#include <string>
#include <string_view>

namespace vx {

/// In a pattern such as "0", "0.00" or "##.#", each '0' is a digit that is always written and each '#' one that is
/// written if it matters. Halves round away from zero, and the decimal mark is that of the device's language.
std::string FormatNumber(double value, std::string_view pattern);

} // namespace vx
