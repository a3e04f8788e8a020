// A countdown on real or game time that ticks by itself, on a routine of the component that starts it.
#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

#include <cmath>
#include <string>

namespace vx {

/// The count is kept in a double whatever Number is: a float of a day's seconds cannot take a frame off itself.
template <class Number, class Whole> class CountdownTimer : public Referent {
public:
    explicit CountdownTimer(std::string name, bool realTime = true) : CountdownTimer(0, std::move(name), realTime) {}
    CountdownTimer(double interval, std::string name, bool realTime = true)
        : mValue(interval), mOldValue(interval), mInterval(interval), mName(std::move(name)), mRealTime(realTime) {}
    CountdownTimer(double interval, std::string name, float scale, bool realTime = true)
        : CountdownTimer(interval, std::move(name), realTime) {
        SetScale(scale);
    }

    /// Resumes after Pause, else starts from the interval; takes this frame's time off at once. Ignored while running.
    void Start(Ref<Component> owner);
    /// Counts as running at once, but the value stands still for `delay` real seconds.
    void Start(Ref<Component> owner, float delay);
    void Pause();
    void Stop();
    /// Back to the interval, running or not.
    void Reset() { mValue = mOldValue = mInterval; }

    Number Interval() const { return TowardZero(mInterval); }
    /// Also resets.
    void SetInterval(double interval) { mInterval = mValue = mOldValue = interval; }
    /// Never more than the count: a label that shows its whole seconds then agrees with OnIntegerSubTick.
    Number Value() const { return TowardZero(mValue); }
    void SetValue(double value);
    /// Interval minus value. Subtracting the two yourself loses the fraction when the interval is large.
    Number Elapsed() const { return TowardZero(mInterval - mValue); }
    float Scale() const { return mScale; }
    /// Ignores 0 and less.
    void SetScale(float scale) { mScale = scale > 0 ? scale : mScale; }
    bool AutoStart() const { return mAutoStart; }
    void SetAutoStart(bool autoStart) { mAutoStart = autoStart; }
    void SetTickCallback(Action callback) { mOnTickAction = std::move(callback); }
    const std::string& Name() const { return mName; }
    bool IsRunning() const { return mStart; }
    bool IsPaused() const { return mPaused; }

    /// When the value has fallen below 0.
    Event<> OnTick;
    /// After OnTick and the tick callback, when the timer has stopped or started over.
    Event<> OnLastTick;
    /// With the whole second that the value has just left, and with 0 at expiry.
    Event<Whole> OnIntegerSubTick;

private:
    /// A float rounds to nearest, and would read 118.99999992 s as 119 in the very frame that left 119 behind.
    static Number TowardZero(double count) {
        const auto near = Number(count);
        return std::abs(double(near)) > std::abs(count) ? std::nextafter(near, Number(0)) : near;
    }
    static Routine Count(Ref<CountdownTimer> timer, uint64_t task);
    uint64_t MarkStarted();
    void TakeFrameOff();
    void Expire();

    Action mOnTickAction;
    double mValue;
    double mOldValue; ///< The value when whole seconds were last compared.
    double mInterval;
    std::string mName;
    float mScale = 1;
    uint64_t mTask = 0; ///< The one routine that may count; an earlier one retires when it sees another here.
    bool mRealTime;
    bool mAutoStart = false;
    bool mStart = false;
    bool mPaused = false;
};

using QIVTimer = CountdownTimer<float, int>;
/// For spans of days.
using QIVLongTimer = CountdownTimer<double, int64_t>;

} // namespace vx
