// An aid for hunting a fault: logs under the name of the caller.
#pragma once

#include "engine/core/Math.h"

#include <source_location>
#include <string_view>

namespace vx::QIVLogger {

void DebugLog(std::string_view message, std::source_location caller = std::source_location::current());
void DebugLog(Vec3 v, std::source_location caller = std::source_location::current());

} // namespace vx::QIVLogger
