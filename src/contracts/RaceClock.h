// The race's smoothed frame time, for the layers below the race manager: cars, traffic, the drone and the opponent.
#pragma once

#include "foundation/PerRun.h"

namespace vx::RaceClock {

/// Seconds of game time. The race manager writes it first in each frame, before anything steps with it; 0 before.
inline PerRun<float> DeltaTime;
/// Whether the race manager has set its scene up. It clears this when it goes.
inline PerRun<bool> Initialized;

} // namespace vx::RaceClock
