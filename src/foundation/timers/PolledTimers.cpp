/*
 * The three timers differ in their clock: the pulser takes off game time, RealTimer measures from
 * a stamp of the real clock, and Timer takes off real frame time up to a limit.
 */
#include "foundation/timers/PolledTimers.h"

#include "engine/core/Time.h"

#include <algorithm>
#include <utility>

namespace vx {

void Pulser::Start() {
    Stop();
    mStart = true;
}

void Pulser::Stop() {
    mPulsesLeft = TotalPulseCount;
    Reset();
    mStart = false;
}

bool Pulser::Output() {
    if (!mStart) {
        return false;
    }
    // With a high interval of 2 and a low one of 1 the value starts at 3, and the output is high
    // until it falls to 1.
    mValue -= Time::Delta();
    if (mValue > 0) {
        return mValue > LowInterval;
    }
    mStart = --mPulsesLeft >= 1;
    if (mStart) {
        Reset();
    }
    return false;
}

void RealTimer::Start() {
    if (!std::exchange(mStart, true)) {
        Value = 0;
        mStartedAt = Time::RealNow();
    }
}

bool RealTimer::Tick() {
    if (!mStart) {
        return false;
    }
    // Taken from the stamp and not summed, so frames without a poll lose no time.
    Value = float(Time::RealNow() - mStartedAt);
    if (Value < Interval) {
        return false;
    }
    Stop();
    if (AutoStart) {
        Start();
    }
    return true;
}

void Timer::Start() {
    if (!std::exchange(mStart, true) && !std::exchange(mPaused, false)) {
        Reset();
    }
}

void Timer::Pause() {
    mPaused = true;
    Stop();
}

bool Timer::Tick() {
    if (!mStart || Time::Scale() <= 0) {
        return false;
    }
    // A frame longer than LongestFrame counts as LongestFrame, so one long stall cannot use up the
    // whole interval.
    Value -= std::min(Time::RealDelta(), Time::LongestFrame);
    if (Value >= 0) {
        return false;
    }
    mStart = AutoStart;
    if (AutoStart) {
        Reset();
    }
    return true;
}

} // namespace vx
