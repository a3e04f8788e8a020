#include "multiplayer/PeerReach.h"

#include "foundation/config/Game.h"
#include "foundation/config/Multiplayer.h"
#include "multiplayer/link/RtmParticipant.h"
#include "platform/realtime/wire/Host.h"

#include <algorithm>
#include <cmath>

namespace vx::PeerReach {
namespace {

// The fastest car's run, rounded up.
constexpr float StartSpeedMs = 20, GainPerSecond = 15, BestSpeedMs = 125;
constexpr float SecondsToBestSpeed = (BestSpeedMs - StartSpeedMs) / GainPerSecond;
constexpr float MetresToBestSpeed = (StartSpeedMs + BestSpeedMs) / 2 * SecondsToBestSpeed;
/// Between the states that an honest game sends, its race clock runs at least at this share of the real clock and
/// the racing time scale, where no gap shows that it stood still: every frame runs it by the frame's real time, up to
/// the engine's longest step, and the states of both games of five honest races put their clocks within 0.1% of the
/// racing time scale of the real clock.
constexpr double LeastClockRate = 0.99;
/// A car gains speed no faster than this, in m/s a second of race time, but for a burst of this much at once, as when
/// a crashed car is put back on the road at its start speed. Twice the run of the reach from the start.
constexpr float MostGainPerSecond = 2 * GainPerSecond, MostBurstMs = 20;
/// Real seconds: how often the relay looks for a silent game.
constexpr double SilenceSweepSeconds = 0.1;

} // namespace

float FarthestFromStart(float raceSeconds) {
    const float t = std::max(raceSeconds, 0.0f);
    if (t <= SecondsToBestSpeed) {
        return (StartSpeedMs + GainPerSecond * t / 2) * t;
    }
    return MetresToBestSpeed + (t - SecondsToBestSpeed) * BestSpeedMs;
}

float FarthestFrom(float speedMs, float raceSeconds) {
    const float t = std::max(raceSeconds, 0.0f);
    const float v = std::clamp(speedMs + MostBurstMs, 0.0f, TopSpeedMs);
    const float toTop = (TopSpeedMs - v) / MostGainPerSecond;
    if (t <= toTop) {
        return (v + MostGainPerSecond * t / 2) * t;
    }
    return (v + TopSpeedMs) / 2 * toTop + (t - toTop) * TopSpeedMs;
}

float MostGain(float raceSeconds) { return MostBurstMs + MostGainPerSecond * std::max(raceSeconds, 0.0f); }

double LongestSilenceSeconds() {
    return std::chrono::duration<double>(wire::Host::DefaultSilenceLimit).count() + SilenceSweepSeconds +
           StateTransitSeconds;
}

float ShortestSecondsFor(float metres) {
    const float way = std::max(metres, 0.0f);
    if (way >= MetresToBestSpeed) {
        return SecondsToBestSpeed + (way - MetresToBestSpeed) / BestSpeedMs;
    }
    // (StartSpeed + Gain t / 2) t = way
    const float half = GainPerSecond / 2;
    return (std::sqrt(StartSpeedMs * StartSpeedMs + 4 * half * way) - StartSpeedMs) / (2 * half);
}

float ShortestRaceSeconds() { return ShortestSecondsFor(float(Config::Game::Multiplayer::RaceDistance)); }

bool IsPossibleFinish(float raceSeconds) {
    // Written so that a NaN fails too.
    return raceSeconds >= ShortestRaceSeconds() && raceSeconds < RtmParticipant::NOT_FINISHED;
}

float RaceClocks::TheirRaceSecondsAtMost(double now) const {
    const double sinceTheirEarliestStart = OwnStart ? now - *OwnStart + StartLeadSeconds : 0;
    return float(std::max(0.0, sinceTheirEarliestStart) * Config::Game::TimeScale);
}

std::optional<double> RaceClocks::FirstStart() const {
    if (OwnStart && TheirStart) {
        return std::min(*OwnStart, *TheirStart);
    }
    return OwnStart ? OwnStart : TheirStart;
}

float RaceClocks::TheirRaceSecondsAtLeast(double arrival, double stillSeconds) const {
    // Its start was before word of it reached us, and not long after our own.
    std::optional<double> latestStart = OwnStart ? std::optional(*OwnStart + StartLeadSeconds) : std::nullopt;
    if (TheirStart) {
        latestStart = std::min(latestStart.value_or(*TheirStart), *TheirStart);
    }
    if (!latestStart) {
        return 0;
    }
    const double sent = arrival - StateTransitSeconds;
    return float(std::max(0.0, sent - *latestStart - stillSeconds) * Config::Game::TimeScale * LeastClockRate);
}

} // namespace vx::PeerReach
