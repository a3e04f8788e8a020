// Paces frames by the real clock.
#pragma once

#include <chrono>

namespace vx {

class FrameClock {
public:
    /// Sleeps until the next frame is due, and returns the seconds since the last call.
    float Wait(int framesPerSecond);

private:
    using Steady = std::chrono::steady_clock;

    Steady::time_point mLast = Steady::now();
    Steady::time_point mDue = mLast;
};

} // namespace vx
