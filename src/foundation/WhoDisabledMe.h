// An aid for hunting a fault: logs each time that its object is switched on or off, and who switched it off.
#pragma once

#include "engine/core/Log.h"
#include "engine/scene/Object.h"
#include "foundation/StackTrace.h"

namespace vx {

class WhoDisabledMe : public Component {
public:
    void OnEnable() override { Log::Info("[WhoDisabledMe] Enabled: {}", Owner().Name()); }
    void OnDisable() override {
        Log::Error("[WhoDisabledMe] Disabled: {}", Owner().Name());
        Log::Error("{}", StackTrace());
    }
};

} // namespace vx
