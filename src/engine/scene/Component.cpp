/*
 * Passes a component's requests on to LifeCycle and RoutineRunner, after checking its own flags.
 */
#include "engine/scene/Component.h"

#include "engine/scene/LifeCycle.h"
#include "engine/scene/RoutineRunner.h"

namespace vx {

void Component::SetEnabled(bool enabled) {
    // Without an owner only the flag changes; WakeAll reads it once the component is attached.
    if (std::exchange(mEnabled, enabled) == enabled || !mOwner) {
        return;
    }
    if (enabled) {
        LifeCycle::Wake(*this);
    } else {
        LifeCycle::Disable(*this);
    }
}

RoutineId Component::StartRoutine(Routine routine) {
    if (mDying || !mOwner->IsActive()) {
        return {};
    }
    mHasRoutines = true;
    return RoutineRunner::Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineId routine) { RoutineRunner::Stop(routine); }

void Component::StopAllRoutines() {
    // Skips the runner when this has started no routine since the last call.
    if (std::exchange(mHasRoutines, false)) {
        RoutineRunner::StopAll(*this);
    }
}

bool Component::IsRoutineRunning(RoutineId routine) const { return RoutineRunner::IsRunning(routine); }

void Component::Destroy() { LifeCycle::DestroyLater(*this); }

void Component::DestroyNow() { LifeCycle::DestroyNow(*this); }

} // namespace vx
