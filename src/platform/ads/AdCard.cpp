/*
 * Counts down in real time and closes at zero through Back(), which reports false if called while
 * seconds remain.
 */
#include "platform/ads/AdCard.h"

#include "engine/core/Time.h"

namespace vx::ads {

void AdCard::Back() {
    if (Dismiss()) {
        mOnClosed(mSecondsLeft <= 0);
    }
}

void AdCard::OnUpdate() {
    mSecondsLeft = std::max(0.0f, mSecondsLeft - Time::RealDelta());
    OnCountdown.Fire();
    if (mSecondsLeft <= 0) {
        Back();
    }
}

} // namespace vx::ads
