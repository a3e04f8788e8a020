/*
 * Hands actions for the end of a run to Engine::AtShutdown.
 */
#include "foundation/PerRun.h"

#include "engine/Engine.h"

namespace vx {

void AtEndOfRun(std::function<void()> action) { Engine::AtShutdown(std::move(action)); }

} // namespace vx
