// The six race scenes: each of the three roads by day and by night.
#pragma once

namespace vx {

/// Also adds the templates that they use.
void AddRaceScenes();

} // namespace vx
