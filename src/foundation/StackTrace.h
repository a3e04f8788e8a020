// The calls that led here, for reports.
#pragma once

#include <string>

namespace vx {

/// One line a call, innermost first, after that many have been skipped.
std::string StackTrace(int skippedFrames = 0);

} // namespace vx
