#include "engine/window/FrameClock.h"

#include <thread>
#include <utility>

namespace vx {

float FrameClock::Wait(int framesPerSecond) {
    // Counting from when the last frame was due keeps oversleeping from adding up; a late frame earns no early ones.
    mDue = std::max(mDue + std::chrono::nanoseconds{std::chrono::seconds{1}} / framesPerSecond, Steady::now());
    std::this_thread::sleep_until(mDue);
    const Steady::time_point now = Steady::now();
    return std::chrono::duration<float>(now - std::exchange(mLast, now)).count();
}

} // namespace vx
