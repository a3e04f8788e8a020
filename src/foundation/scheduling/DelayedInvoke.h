// Runs a callback later, unless its owner is gone or inactive by then. An exception from it is reported, not passed on.
//
//     DelayedInvoke(this, 0.5f, [this] { Show(); });    // The call does not need its handle to live.
//     mHide.InvokeLater(this, 2, [this] { Hide(); });   // Keep one to pause or cancel.
#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "foundation/scheduling/TaskState.h"

namespace vx {

struct DeferredCall;

/// Counts real time, so it fires while the game is paused too.
class DelayedInvoke {
public:
    DelayedInvoke() = default;
    DelayedInvoke(Ref<Component> owner, float delay, Action action) { InvokeLater(owner, delay, std::move(action)); }
    static DelayedInvoke GetNewInstance() { return {}; }

    /// A delay of 0 or less runs it at once. An earlier request on this handle stays pending.
    void InvokeLater(Ref<Component> owner, float delay, Action action);
    template <class Callable, class T>
    void InvokeLater(Ref<Component> owner, float delay, Callable action, T argument) {
        InvokeLater(owner, delay, [action, argument] { action(argument); });
    }
    /// Replaces this handle's pending call.
    void InvokeNextFrame(Ref<Component> owner, Action action);
    template <class Callable, class T> void InvokeNextFrame(Ref<Component> owner, Callable action, T argument) {
        InvokeNextFrame(owner, [action, argument] { action(argument); });
    }
    /// Keeps one pending call for each owner: the latest.
    static void InvokeNextFrameUnique(Ref<Component> owner, Action action);
    template <class Callable, class T>
    static void InvokeNextFrameUnique(Ref<Component> owner, Callable action, T argument) {
        InvokeNextFrameUnique(owner, [action, argument] { action(argument); });
    }
    static DelayedInvoke& GetOrCreateForOwner(const Component& owner);

    void Pause();
    void Resume();
    void Cancel();
    bool IsPaused() const;
    /// Lets the call go on while Config::Game::UIAnimationsPaused is raised.
    void SetIgnoreGlobalPause(bool ignore);

    static void SafeInvoke(const Action& action);

private:
    TaskState<DeferredCall> mCall;
};

/// Counts game time, and has no pause of its own.
class DelayedInvokeScaledTime {
public:
    DelayedInvokeScaledTime() = default;
    DelayedInvokeScaledTime(Ref<Component> owner, float delay, Action action) {
        InvokeLater(owner, delay, std::move(action));
    }
    static DelayedInvokeScaledTime GetNewInstance() { return {}; }

    void InvokeLater(Ref<Component> owner, float delay, Action action);
    template <class Callable, class T>
    void InvokeLater(Ref<Component> owner, float delay, Callable action, T argument) {
        InvokeLater(owner, delay, [action, argument] { action(argument); });
    }
    void Cancel();

    static void SafeInvoke(const Action& action);

private:
    TaskState<DeferredCall> mCall;
};

} // namespace vx
