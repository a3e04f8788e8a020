/*
 * Start gives the timer a new task number and puts a routine on the owner, at once or after the
 * delay. That routine takes each frame's time off, reports whole seconds and calls Expire once the
 * value is below 0. Pause, Stop and a newer Start do not reach into a running routine; it finds
 * the changed flag or number at its next check and ends.
 */
#include "foundation/timers/QIVTimer.h"

#include "engine/core/Time.h"
#include "foundation/scheduling/DelayedInvoke.h"

namespace vx {

namespace {
/// Shared by all timers, so that a task's number stays its own when a timer is assigned anew.
uint64_t gLastTask = 0;
} // namespace

template <class Number, class Whole> void CountdownTimer<Number, Whole>::Start(Ref<Component> owner) {
    Start(owner, 0);
}

template <class Number, class Whole> void CountdownTimer<Number, Whole>::Start(Ref<Component> owner, float delay) {
    if (mStart) {
        return;
    }
    const uint64_t task = MarkStarted();
    // The task number is fixed here, so if the timer is stopped and started again during the
    // delay, this routine ends at its first check and the time is not taken off twice.
    const Action count = [owner, timer = Ref(this), task] { owner->StartRoutine(Count(timer, task)); };
    if (delay > 0) {
        DelayedInvoke(owner, delay, count);
    } else if (owner) {
        count();
    }
}

template <class Number, class Whole> uint64_t CountdownTimer<Number, Whole>::MarkStarted() {
    if (!std::exchange(mPaused, false)) {
        Reset();
    }
    mStart = true;
    mTask = ++gLastTask;
    return mTask;
}

template <class Number, class Whole> void CountdownTimer<Number, Whole>::Pause() {
    mStart = false;
    mPaused = true;
}

template <class Number, class Whole> void CountdownTimer<Number, Whole>::Stop() { mStart = mPaused = false; }

template <class Number, class Whole> void CountdownTimer<Number, Whole>::SetValue(double value) {
    // Shifts the compared value by the same amount, so that the jump itself is not reported as a
    // second gone by: from 10 with 10.02 compared, setting 5 gives 5.02.
    mOldValue += value - mValue;
    mValue = value;
}

template <class Number, class Whole>
Routine CountdownTimer<Number, Whole>::Count(Ref<CountdownTimer> timer, uint64_t task) {
    while (timer && timer->mStart && timer->mTask == task) {
        timer->TakeFrameOff();
        if (timer->mValue < 0) {
            timer->Expire();
            co_await NextFrame{}; // A timer that starts over rests for a frame.
        } else if (timer->OnIntegerSubTick.HasSubscribers()) {
            // Going from 5.01 to 4.98 fires 5. A long frame from 5.01 to 2.9 also fires 5 alone,
            // not 4 and 3.
            const auto left = Whole(std::exchange(timer->mOldValue, timer->mValue));
            if (Whole(timer->mValue) < left) {
                timer->OnIntegerSubTick.Fire(left);
            }
        }
        co_await NextFrame{};
    }
}

template <class Number, class Whole> void CountdownTimer<Number, Whole>::TakeFrameOff() {
    mValue -= double(mRealTime ? Time::RealDelta() : Time::Delta()) * mScale;
}

template <class Number, class Whole> void CountdownTimer<Number, Whole>::Expire() {
    const Ref<CountdownTimer> self = this; // Any handler may destroy the timer.
    if (OnIntegerSubTick.HasSubscribers()) {
        mOldValue = mValue;
        OnIntegerSubTick.Fire(0);
    }
    if (self) {
        OnTick.Fire();
    }
    if (self && mOnTickAction) {
        // Called through a copy, since the callback may set another one or destroy the timer while
        // it runs.
        const Action callback = mOnTickAction;
        callback();
    }
    if (!self) {
        return;
    }
    if (mAutoStart) {
        mValue = mInterval;
    } else {
        // Cleared only now, so a Start from OnTick or the callback is ignored as the timer still
        // runs, while one from OnLastTick begins a new count.
        mStart = false;
    }
    OnLastTick.Fire();
}

// The member bodies are in this file, so both uses of the template must be instantiated here to
// link.
template class CountdownTimer<float, int>;
template class CountdownTimer<double, int64_t>;

} // namespace vx
