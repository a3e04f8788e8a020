/*
 * Runs a repeated callback as a routine of its owner. Tick and TickWithDelta start RunTicks, which
 * calls the action, waits through WaitInterval and repeats, then waits once more before the last
 * tick. The handle and its routines share one TickedRun, through which Pause, Resume and Cancel
 * reach routines already under way.
 */
#include "foundation/scheduling/CoroutineThread.h"

#include "engine/core/Time.h"
#include "foundation/config/Game.h"

namespace vx {

struct TickedRun {
    bool IsPaused() const { return Paused || Config::Game::UIAnimationsPaused; }

    Ref<Component> Owner;
    RoutineId Latest;
    int Cancellations = 0; ///< A run that sees this change since its start ends.
    bool Paused = false;
    bool Running = false;
};

namespace {

using SharedRun = std::shared_ptr<TickedRun>;

/// At least one frame, and on until `interval` real seconds have passed outside a pause and no pause is on.
Routine WaitInterval(SharedRun run, float interval) {
    float waited = 0;
    do {
        co_await NextFrame{};
        if (run->IsPaused()) {
            run->Running = false;
        } else {
            // Time in a pause is not added. With an interval of 0.05 and frames of 0.02 seconds
            // the sum goes 0.02, 0.04, 0.06, so the wait takes three frames.
            waited += Time::RealDelta();
        }
    } while (waited < interval || run->IsPaused());
}

Routine RunTicks(SharedRun run, float runTime, float interval, Action action, Action onLastTick) {
    // A count and not a flag, so that a new Tick after a Cancel cannot bring the cancelled run
    // back to life.
    const int cancellations = run->Cancellations;
    while (run->IsPaused()) {
        run->Running = false;
        co_await NextFrame{};
    }
    float elapsed = 0;
    // The test comes last, so even a runTime of 0 gives one call.
    do {
        if (action && run->Cancellations == cancellations) {
            action();
        }
        // Asked again after the action, since the action itself may have called Cancel.
        if (run->Cancellations != cancellations) {
            co_return;
        }
        elapsed += Time::RealDelta();
        // Set after each call, so a run that was paused counts as running again only from its next
        // call.
        run->Running = true;
        co_await WaitInterval(run, interval);
    } while (elapsed < runTime);

    co_await WaitInterval(run, interval);
    if (run->Cancellations == cancellations) {
        run->Running = false;
        if (onLastTick) {
            onLastTick();
        }
    }
}

} // namespace

void CoroutineThread::Tick(Ref<Component> owner, float runTime, Action action, Action onLastTick) {
    TickWithDelta(owner, runTime, 0, std::move(action), std::move(onLastTick));
}

void CoroutineThread::TickWithDelta(Ref<Component> owner, float runTime, float interval, Action action,
                                    Action onLastTick) {
    // The owner is used without a check, so it must be there.
    const SharedRun run = mRun.Share();
    run->Owner = owner;
    run->Latest = owner->StartRoutine(RunTicks(run, runTime, interval, std::move(action), std::move(onLastTick)));
}

void CoroutineThread::Cancel() {
    // Stopping the routine reaches only the latest run; the raised count also ends older ones that
    // still go on beside it.
    ++mRun->Cancellations;
    mRun->Running = false;
    if (mRun->Owner && mRun->Latest) {
        mRun->Owner->StopRoutine(std::exchange(mRun->Latest, {}));
    }
}

void CoroutineThread::Pause() { mRun->Paused = true; }
void CoroutineThread::Resume() { mRun->Paused = false; }
bool CoroutineThread::IsPaused() const { return mRun->IsPaused(); }
bool CoroutineThread::IsRunning() const { return mRun->Running; }

} // namespace vx
