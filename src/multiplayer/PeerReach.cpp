#include "multiplayer/PeerReach.h"

#include "foundation/config/Game.h"
#include "foundation/config/Multiplayer.h"
#include "multiplayer/link/RtmParticipant.h"

namespace vx::PeerReach {

float ShortestRaceSeconds() { return float(Config::Game::Multiplayer::RaceDistance) / TopSpeedMs; }

bool IsPossibleFinish(float raceSeconds, double realSecondsSinceOwnStart) {
    // Race time runs at the racing time scale, and never faster: a pause or a slow frame only holds it back.
    const double latest = (realSecondsSinceOwnStart + StartLeadSeconds) * Config::Game::TimeScale;
    // Written so that a NaN fails too.
    return raceSeconds >= ShortestRaceSeconds() && raceSeconds < RtmParticipant::NOT_FINISHED && raceSeconds <= latest;
}

} // namespace vx::PeerReach
