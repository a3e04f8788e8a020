// An aid for hunting a fault: logs under the name of the caller.
#pragma once

#include "engine/core/Log.h"
#include "engine/core/Math.h"

#include <source_location>

namespace vx::QIVLogger {

inline void DebugLog(std::string_view message, std::source_location caller = std::source_location::current()) {
    Log::Info("{} : {}", caller.function_name(), message);
}

inline void DebugLog(Vec3 v, std::source_location caller = std::source_location::current()) {
    DebugLog(fmt::format("({}, {}, {})", v.x, v.y, v.z), caller);
}

} // namespace vx::QIVLogger
