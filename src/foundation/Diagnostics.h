// Aids for hunting a fault, which nothing uses in a finished build.
#pragma once

#include "engine/core/Log.h"
#include "engine/scene/Object.h"
#include "foundation/StackTrace.h"

#include <source_location>

namespace vx {

/// Logs each time that its object is switched on or off.
class WhoDisabledMe : public Component {
public:
    void OnEnable() override { Log::Info("[WhoDisabledMe] Enabled: {}", Owner().Name()); }
    void OnDisable() override {
        Log::Error("[WhoDisabledMe] Disabled: {}", Owner().Name());
        Log::Error("{}", StackTrace());
    }
};

/// Logs under the name of the caller.
namespace QIVLogger {

inline void DebugLog(std::string_view message, std::source_location caller = std::source_location::current()) {
    Log::Info("{} : {}", caller.function_name(), message);
}

inline void DebugLog(Vec3 v, std::source_location caller = std::source_location::current()) {
    DebugLog(fmt::format("({}, {}, {})", v.x, v.y, v.z), caller);
}

} // namespace QIVLogger
} // namespace vx
