// Blocks that shape a flag which is sampled once a frame: delays on its rise or fall, and an edge detector.
#pragma once

#include <utility>

namespace vx {

/// The output follows the input, but late when the input turns to DelayedLevel.
/// With Restarts, an input that leaves that level reloads the countdown; without, the countdown runs on.
template <bool DelayedLevel, bool Restarts> class SignalDelay {
public:
    explicit SignalDelay(float delay) : mCurrentValue(delay), mInitialValue(delay) {}

    bool Run(bool input, float deltaTime) {
        const bool atEdge = input == DelayedLevel && mOldState != DelayedLevel;
        if (atEdge || mCurrentValue < mInitialValue) {
            mCurrentValue -= deltaTime;
        }
        mOldState = input;

        if (input == DelayedLevel ? mCurrentValue < 0 : Restarts) {
            mCurrentValue = mInitialValue;
        }
        const bool isIdle = mCurrentValue == mInitialValue;
        return input == DelayedLevel && isIdle ? DelayedLevel : !DelayedLevel;
    }

private:
    float mCurrentValue;
    float mInitialValue;
    bool mOldState = DelayedLevel;
};

/// True once the input has been true for longer than the delay.
using QIVOnDelayTimer = SignalDelay<true, true>;
/// Stays true for the delay after the input falls.
using QIVOffDelayTimer = SignalDelay<false, true>;
using QIVOnDelayTimerOld = SignalDelay<true, false>;
using QIVOffDelayTimerOld = SignalDelay<false, false>;

class QIVREdge {
public:
    /// True on the call at which the value rises.
    bool IsRised(bool value) { return !std::exchange(mValue, value) && value; }

private:
    bool mValue = false;
};

} // namespace vx
