// The templates of the player's cars, each under its key, and of their twins under the garage's floor.
#pragma once

namespace vx {

/// Also adds what the cars share: their glass, the online opponent's arrow and the tyre marks' look.
void AddCarTemplates();

} // namespace vx
