// The one owner of the game's time scale. The others ask it to play at a speed, or name themselves as holding the game
// still, so that what holds the game, and why, can be read here.
#pragma once

#include "engine/core/Time.h"

namespace vx::GameSpeed {

/// Who may hold the game still, at Time::LeastScale. Each holds once at most; a second hold by the same one changes
/// nothing.
enum class EHolder {
    eRacePause,       ///< The race manager: a pause, an offer, the countdown's wait online, the way to the result.
    eGearboxQuestion, ///< The first race's question of the gearbox, from its arrival until it is answered.
    eFullScreenAd,    ///< A full-screen advertisement, while it shows.
};

/// The speed while nothing holds the game: 1 at the start, Config::Game::TimeScale from the menu or a race on.
void Play(float scale);
void Hold(EHolder holder);
void Release(EHolder holder);
/// Whether the game stands still. What moves with game time asks this, never the scale itself.
bool IsHeld();
bool IsHeldBy(EHolder holder);

} // namespace vx::GameSpeed
