#include "engine/scene/Routine.h"

#include "engine/core/Time.h"

namespace vx {

Routine::~Routine() {
    if (mCoroutine) {
        mCoroutine.destroy();
    }
}

bool Routine::Step() {
    // Frame times are floats, so a wait of a whole number of frames may fall short of them by a hair.
    constexpr double Hair = 1e-7;

    promise_type& promise = mCoroutine.promise();
    if (promise.Awaited) {
        if (promise.Awaited->Step()) {
            return true;
        }
        promise.Awaited = nullptr;
    } else if (promise.SecondsLeft > 0) {
        promise.SecondsLeft -= promise.InRealTime ? Time::RealDelta() : Time::Delta();
        if (promise.SecondsLeft > Hair) {
            return true;
        }
        promise.SecondsLeft = 0;
    }
    mCoroutine.resume();
    return !mCoroutine.done();
}

void Routine::RethrowFailure() const {
    if (const std::exception_ptr& failure = mCoroutine.promise().Failure) {
        std::rethrow_exception(failure);
    }
}

} // namespace vx
