#include "multiplayer/PeerReach.h"

#include "foundation/config/Game.h"
#include "foundation/config/Multiplayer.h"
#include "multiplayer/link/RtmParticipant.h"

#include <algorithm>
#include <cmath>

namespace vx::PeerReach {
namespace {

// The fastest car's run, rounded up.
constexpr float StartSpeedMs = 20, GainPerSecond = 15, BestSpeedMs = 125;
constexpr float SecondsToBestSpeed = (BestSpeedMs - StartSpeedMs) / GainPerSecond;
constexpr float MetresToBestSpeed = (StartSpeedMs + BestSpeedMs) / 2 * SecondsToBestSpeed;
/// Real seconds that a car state may have been on its way: two hops of the worst network that a race holds up under,
/// 400 ms each with their jitter, a frame at either end, and room to spare for a machine that is slow for a moment.
constexpr double StateTransitSeconds = 1.5;
/// A game's race clock may fall a little behind the real one over a race, in frames longer than the engine counts.
constexpr double LeastClockRate = 0.95;

} // namespace

float FarthestFromStart(float raceSeconds) {
    const float t = std::max(raceSeconds, 0.0f);
    if (t <= SecondsToBestSpeed) {
        return (StartSpeedMs + GainPerSecond * t / 2) * t;
    }
    return MetresToBestSpeed + (t - SecondsToBestSpeed) * BestSpeedMs;
}

float ShortestRaceSeconds() {
    const auto course = float(Config::Game::Multiplayer::RaceDistance);
    if (course >= MetresToBestSpeed) {
        return SecondsToBestSpeed + (course - MetresToBestSpeed) / BestSpeedMs;
    }
    // (StartSpeed + Gain t / 2) t = course
    const float half = GainPerSecond / 2;
    return (std::sqrt(StartSpeedMs * StartSpeedMs + 4 * half * course) - StartSpeedMs) / (2 * half);
}

bool IsPossibleFinish(float raceSeconds, double realSecondsSinceOwnStart) {
    // Race time runs at the racing time scale, and never faster: a pause or a slow frame only holds it back.
    const double latest = (realSecondsSinceOwnStart + StartLeadSeconds) * Config::Game::TimeScale;
    // Written so that a NaN fails too.
    return raceSeconds >= ShortestRaceSeconds() && raceSeconds < RtmParticipant::NOT_FINISHED && raceSeconds <= latest;
}

float RaceClocks::TheirRaceSecondsAtMost(double now) const {
    const double sinceTheirEarliestStart = OwnStart ? now - *OwnStart + StartLeadSeconds : StartLeadSeconds;
    return float(std::max(0.0, sinceTheirEarliestStart) * Config::Game::TimeScale);
}

float RaceClocks::TheirRaceSecondsAtLeast(double arrival) const {
    // Its start was before word of it reached us, and not long after our own.
    std::optional<double> latestStart = OwnStart ? std::optional(*OwnStart + StartLeadSeconds) : std::nullopt;
    if (TheirStart) {
        latestStart = std::min(latestStart.value_or(*TheirStart), *TheirStart);
    }
    if (!latestStart) {
        return 0;
    }
    const double sent = arrival - StateTransitSeconds;
    return float(std::max(0.0, sent - *latestStart) * Config::Game::TimeScale * LeastClockRate);
}

} // namespace vx::PeerReach
