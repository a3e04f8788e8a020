// Timers that do nothing by themselves: their owner polls each once a frame.
#pragma once

#include <string>

namespace vx {

/// A train of pulses in game time, each high first and then low.
class Pulser {
public:
    Pulser() = default;
    /// A count of 1 or less gives one pulse.
    Pulser(float lowInterval, float highInterval, int count)
        : HighInterval(highInterval), LowInterval(lowInterval), TotalPulseCount(count) {}

    void Start();
    void Stop();
    void Pause() { mStart = false; }
    void Reset() { mValue = LowInterval + HighInterval; }
    /// The level in this frame.
    bool Output();
    float Value() const { return mValue; }
    bool IsRunning() const { return mStart; }
    int CurrentPulseCount() const { return TotalPulseCount - mPulsesLeft; }

    float HighInterval = 0;
    float LowInterval = 0;
    int TotalPulseCount = -1;

private:
    float mValue = 0;
    int mPulsesLeft = 0;
    bool mStart = false;
};

/// Counts up to its interval on the real clock.
class RealTimer {
public:
    explicit RealTimer(std::string name) : Name(std::move(name)) {}
    RealTimer(float interval, bool start, std::string name)
        : Name(std::move(name)), Interval(interval), mStart(start) {}

    void Start();
    void Stop() { mStart = false; }
    void Pause() { Stop(); }
    void Reset() { Value = Interval; }
    /// True when the interval is over.
    bool Tick();
    bool IsRunning() const { return mStart; }

    std::string Name;
    float Interval = 0;
    float Value = 0;
    bool AutoStart = false;

private:
    double mStartedAt = 0;
    bool mStart = false;
};

/// Counts down by the real length of each frame.
class Timer {
public:
    explicit Timer(std::string name) : Name(std::move(name)) {}
    Timer(float interval, bool start, std::string name)
        : Name(std::move(name)), Value(interval), mInterval(interval), mStart(start) {}

    /// Goes on from the value after a pause, and otherwise from the interval.
    void Start();
    void Pause();
    void Stop() { mStart = false; }
    void Reset() { Value = mInterval; }
    /// True when the value has fallen below 0.
    bool Tick();
    float Interval() const { return mInterval; }
    void SetInterval(float interval) { Value = mInterval = interval; }
    bool IsRunning() const { return mStart; }
    bool IsPaused() const { return mPaused; }

    std::string Name;
    float Value = 0;
    bool AutoStart = false;

private:
    float mInterval = 0;
    bool mStart = false;
    bool mPaused = false;
};

} // namespace vx
