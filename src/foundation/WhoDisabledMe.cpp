/*
 * Logs its component being enabled as information and disabled as an error, followed by the stack
 * at that moment.
 */
#include "foundation/WhoDisabledMe.h"

#include "engine/core/Log.h"
#include "engine/scene/Object.h"
#include "foundation/StackTrace.h"

namespace vx {

void WhoDisabledMe::OnEnable() { Log::Info("[WhoDisabledMe] Enabled: {}", Owner().Name()); }

void WhoDisabledMe::OnDisable() {
    Log::Error("[WhoDisabledMe] Disabled: {}", Owner().Name());
    Log::Error("{}", StackTrace());
}

} // namespace vx
