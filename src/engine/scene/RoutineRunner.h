// Keeps the started routines, and resumes them once a frame in the order in which they started.
#pragma once

#include "engine/scene/Component.h"

namespace vx::RoutineRunner {

RoutineId Start(Component& owner, Routine routine);
void Stop(RoutineId routine);
void StopAll(const Component& owner);
bool IsRunning(RoutineId routine);
void ResumeAll();
void Clear();

} // namespace vx::RoutineRunner
