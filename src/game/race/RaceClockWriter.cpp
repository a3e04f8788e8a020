/*
 * Each frame, has the GameManager on the same object write the race clock.
 */
#include "game/race/RaceClockWriter.h"

#include "game/race/GameManager.h"

namespace vx {

void RaceClockWriter::OnUpdate() {
    if (GameManager* race = Owner().Get<GameManager>()) {
        race->WriteRaceClock();
    }
}

} // namespace vx
