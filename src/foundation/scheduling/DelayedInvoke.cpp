/*
 * Defers callbacks by handing a waiting routine to the owner component. Both handle classes pass
 * through Schedule and differ in the routine that waits, one on real time and one on game time. A
 * handle and its routines share one DeferredCall, which carries the pause flags and the count of
 * cancellations, so a pending call works on after its handle is gone. Immediate and deferred calls
 * alike end in SafeInvoke.
 */
#include "foundation/scheduling/DelayedInvoke.h"

#include "engine/core/Time.h"
#include "engine/scene/Object.h"
#include "foundation/config/Game.h"
#include "foundation/scheduling/SafeExecutor.h"

#include <unordered_map>

namespace vx {

namespace {
// An owner that exists but is inactive is refused too, so a request made for it is dropped and not
// kept for later.
bool IsUsable(const Ref<Component>& owner) { return owner && owner->Owner().IsActive(); }
} // namespace

struct DeferredCall {
    bool IsPaused() const { return Paused || (Config::Game::UIAnimationsPaused && !IgnoreGlobalPause); }

    /// False, changing nothing, for a request that is to be ignored.
    bool Accept(const Ref<Component>& owner, const Action& action) {
        if (!action || !IsUsable(owner)) {
            return false;
        }
        Owner = owner;
        return true;
    }
    void StopLatest() {
        if (Owner && Latest) {
            // Clears Latest as it stops the routine, so a second call does not stop the same one
            // again.
            Owner->StopRoutine(std::exchange(Latest, {}));
        }
    }
    void Cancel() {
        // InvokeLater can leave several routines pending on one handle. StopLatest ends just the
        // newest, while the raised count keeps the others from calling.
        ++Cancellations;
        StopLatest();
    }

    Ref<Component> Owner;
    RoutineId Latest;
    int Cancellations = 0; ///< A routine that sees this change since its start ends without calling.
    bool Paused = false;
    bool IgnoreGlobalPause = false;
};

namespace {

using SharedCall = std::shared_ptr<DeferredCall>;

/// Always waits for a frame, so a delay of 0 means the next one.
Routine CallInRealTime(SharedCall call, float delay, Action action) {
    const int cancellations = call->Cancellations;
    float elapsed = 0;
    do {
        while (call->IsPaused()) {
            co_await NextFrame{};
        }
        // Adds the current frame's time before waiting: a delay of 0.05 with frames of 0.02
        // seconds runs after three frames.
        elapsed += Time::RealDelta();
        co_await NextFrame{};
    } while (elapsed < delay);
    // Catches a pause that began during the last wait, which would otherwise not hold the call
    // back.
    while (call->IsPaused()) {
        co_await NextFrame{};
    }
    if (call->Cancellations == cancellations) {
        DelayedInvoke::SafeInvoke(action);
    }
}

// Does not look at IsPaused, so UIAnimationsPaused has no hold on it; only the game clock slows
// it.
Routine CallInGameTime(SharedCall call, float delay, Action action) {
    const int cancellations = call->Cancellations;
    for (float elapsed = 0; elapsed < delay;) {
        elapsed += Time::Delta();
        co_await NextFrame{};
    }
    if (call->Cancellations == cancellations) {
        DelayedInvokeScaledTime::SafeInvoke(action);
    }
}

/// Runs a delay of 0 or less at once, and otherwise gives the call to a routine of its owner that waits it out.
void Schedule(const TaskState<DeferredCall>& call, const Ref<Component>& owner, float delay, Action action,
              Routine (*wait)(SharedCall, float, Action), void (*run)(const Action&)) {
    if (!call->Accept(owner, action)) {
        return;
    }
    // Runs inside the caller, before InvokeLater returns, and even if the handle is paused.
    // Callers must be ready for the action's effects by then.
    if (delay <= 0) {
        run(action);
    } else {
        call->Latest = owner->StartRoutine(wait(call.Share(), delay, std::move(action)));
    }
}

struct HandlesByOwner : QIVSingletone<HandlesByOwner> {
    std::unordered_map<int, DelayedInvoke> ById;
};

} // namespace

void DelayedInvoke::InvokeLater(Ref<Component> owner, float delay, Action action) {
    Schedule(mCall, owner, delay, std::move(action), CallInRealTime, SafeInvoke);
}

void DelayedInvoke::InvokeNextFrame(Ref<Component> owner, Action action) {
    if (action && IsUsable(owner)) {
        // Must come before Owner changes, because a routine is stopped through the component that
        // started it. A request that is refused above leaves the pending call alone.
        mCall->StopLatest();
        mCall->Owner = owner;
        mCall->Latest = owner->StartRoutine(CallInRealTime(mCall.Share(), 0, std::move(action)));
    }
}

void DelayedInvoke::InvokeNextFrameUnique(Ref<Component> owner, Action action) {
    if (owner) {
        // All callers that name the same owner share one handle, so a second request in a frame
        // replaces the first, whoever made it.
        GetOrCreateForOwner(*owner).InvokeNextFrame(owner, std::move(action));
    }
}

DelayedInvoke& DelayedInvoke::GetOrCreateForOwner(const Component& owner) {
    // Creates the handle on the first request for this id. The reference stays valid as the map
    // grows, since an unordered_map does not move its elements.
    return HandlesByOwner::Instance().ById[owner.Id()];
}

void DelayedInvoke::Pause() { mCall->Paused = true; }
void DelayedInvoke::Resume() { mCall->Paused = false; }
void DelayedInvoke::Cancel() { mCall->Cancel(); }
bool DelayedInvoke::IsPaused() const { return mCall->IsPaused(); }
void DelayedInvoke::SetIgnoreGlobalPause(bool ignore) { mCall->IgnoreGlobalPause = ignore; }
void DelayedInvoke::SafeInvoke(const Action& action) { SafeExecutor::Guard("DelayedInvoke Exception", action); }

void DelayedInvokeScaledTime::InvokeLater(Ref<Component> owner, float delay, Action action) {
    Schedule(mCall, owner, delay, std::move(action), CallInGameTime, SafeInvoke);
}

void DelayedInvokeScaledTime::Cancel() { mCall->Cancel(); }

void DelayedInvokeScaledTime::SafeInvoke(const Action& action) {
    SafeExecutor::Guard("DelayedInvokeScaledTime Exception", action);
}

} // namespace vx
