/*
 * Stores callbacks with their due times and, on each update, runs those whose time has passed and
 * then removes them.
 */
#include "foundation/scheduling/DelayedInvokeInUpdate.h"

#include "engine/core/Time.h"
#include "foundation/scheduling/SafeExecutor.h"

namespace vx::QIVLibraries {

void DelayedInvokeInUpdate::InvkokeLater(float delay, Action action) {
    mDelayedActions.push_back({mTimeOfLastUpdate + delay, std::move(action)});
}

void DelayedInvokeInUpdate::OnUpdate() {
    mTimeOfLastUpdate = Time::RealNow();
    // Strictly before, so an action that adds an entry with a delay of 0 sees it run in a later
    // update, not in this pass.
    const auto isDue = [this](const Entry& entry) { return entry.DueTime < mTimeOfLastUpdate; };
    // By index, since an action may add entries.
    for (size_t i = 0; i < mDelayedActions.size(); ++i) { // NOLINT(modernize-loop-convert)
        if (isDue(mDelayedActions[i])) {
            // Moved out before it runs, since an action that adds entries can make the vector
            // reallocate beneath it.
            SafeExecutor::Guard("DelayedInvokeInUpdate Exception", std::exchange(mDelayedActions[i].Run, {}));
        }
    }
    std::erase_if(mDelayedActions, isDue);
}

} // namespace vx::QIVLibraries
