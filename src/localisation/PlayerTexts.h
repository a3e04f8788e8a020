// Lends the message builder to the player's state, which lies below it.
#pragma once

namespace vx {

/// Sets IPlayerTexts::Current, for this run of the engine.
void InstallPlayerTexts();

} // namespace vx
