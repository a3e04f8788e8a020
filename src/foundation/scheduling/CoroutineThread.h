// Calls a callback every frame for a span of real time, and another two frames after the last of those calls.
#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "foundation/scheduling/TaskState.h"

namespace vx {

struct TickedRun;

class CoroutineThread {
public:
    static CoroutineThread GetNewInstance() { return {}; }

    /// The first call comes at once. A run that is still going goes on beside the new one: Cancel it first.
    void Tick(Ref<Component> owner, float runTime, Action action, Action onLastTick = {});
    /// The same, with at least `interval` real seconds between two calls.
    void TickWithDelta(Ref<Component> owner, float runTime, float interval, Action action, Action onLastTick = {});
    void Pause();
    void Resume();
    /// No further call follows, not even the last tick.
    void Cancel();
    bool IsPaused() const;
    bool IsRunning() const;

private:
    TaskState<TickedRun> mRun;
};

} // namespace vx
