// One deferred call in real time that can be replaced, cancelled and asked about.
#pragma once

#include "foundation/scheduling/DelayedInvoke.h"

#include <optional>

namespace vx {

/// It must live as long as a call is pending on it: make it a member of the owner.
class AdTimer {
public:
    void Arm(Component& owner, float seconds, Action action) {
        Cancel();
        mCall.emplace(owner, seconds, [this, action = std::move(action)] {
            mArmed = false;
            action();
        });
        mArmed = seconds > 0;
    }
    void Cancel() {
        if (std::exchange(mArmed, false)) {
            mCall->Cancel();
        }
    }
    bool IsArmed() const { return mArmed; }

private:
    std::optional<DelayedInvoke> mCall;
    bool mArmed = false;
};

} // namespace vx
