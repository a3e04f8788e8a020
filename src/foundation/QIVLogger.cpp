/*
 * Writes messages to the info log after the calling function's name.
 */
#include "foundation/QIVLogger.h"

#include "engine/core/Log.h"

namespace vx::QIVLogger {

void DebugLog(std::string_view message, std::source_location caller) {
    Log::Info("{} : {}", caller.function_name(), message);
}

// Passes the caller on, or the log would name this overload.
void DebugLog(Vec3 v, std::source_location caller) { DebugLog(fmt::format("({}, {}, {})", v.x, v.y, v.z), caller); }

} // namespace vx::QIVLogger
