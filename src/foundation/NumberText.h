// Numbers as the player reads them.
#pragma once

#include <string>
#include <string_view>

namespace vx {

/// In a pattern such as "0", "0.00" or "##.#", each '0' is a digit that is always written and each '#' one that is
/// written if it matters. Halves round away from zero. The decimal mark is a full stop in every language, as in the
/// race clock's "1:05.3", so that no screen shows two marks.
std::string FormatNumber(double value, std::string_view pattern);

} // namespace vx
