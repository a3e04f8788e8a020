#include "multiplayer/sync/StateReach.h"

#include "foundation/config/Game.h"

#include <algorithm>
#include <cmath>

namespace vx {
namespace {

using Config::Game::TimeScale;

/// Half a second each way covers the jitter of the worst network that a race is meant to hold up under.
constexpr double JitterSeconds = 0.5;
/// Metres from the middle of the road: twice the widest road's half, with its verges.
constexpr float WidestX = 15;
/// Metres that a body's roll point may stand above or below its car.
constexpr float HighestBody = 3;
/// Real seconds between two states that count whole towards the sender's clock. A frame, however long, runs its game
/// at least the engine's longest step (a third of a second), and a game sends a state at least every frame; a longer
/// gap may hide a freeze, a slow frame or a load, in which the clock stood still.
constexpr double WholeGapSeconds = 0.25;

} // namespace

const float StateReach::Slack = PeerReach::TopSpeedMs * TimeScale * float(JitterSeconds);

double StateReach::MovingSeconds(double now, const PeerReach::RaceClocks& clocks) const {
    if (!clocks.OwnStart) {
        return 0;
    }
    const double from = mAt ? std::max(*mAt, *clocks.OwnStart) : *clocks.OwnStart;
    return std::clamp(now - from, 0.0, PeerReach::LongestSilenceSeconds());
}

float StateReach::Farthest(double now, const PeerReach::RaceClocks& clocks) const {
    const float grown = PeerReach::FarthestFrom(mSpeed, float(MovingSeconds(now, clocks)) * TimeScale);
    const float fromStart = mStartZ + Slack + PeerReach::FarthestFromStart(clocks.TheirRaceSecondsAtMost(now));
    return std::min(mFarthest + grown, fromStart);
}

bool StateReach::Admit(const RtmMessages::PlayerState& state, double now, const PeerReach::RaceClocks& clocks) {
    // States that come in the same frame waited together, as while our own game stood still: each is held to the reach
    // as it stood before the first of them, and together they go no farther than one could.
    const bool isSameFrame = mAt && now == *mAt;
    const float farthest = isSameFrame ? mFrameFarthest : Farthest(now, clocks);
    // The report may have been sent that much later after the last than it came.
    const auto raceSeconds = float(MovingSeconds(now, clocks) + JitterSeconds) * TimeScale;
    // Written so that a NaN fails too. Going back, a state is out of date: it came after a later one.
    const bool isPossible = state.PositionZ >= mZ && state.PositionZ <= farthest &&
                            std::abs(state.PositionX) <= WidestX && std::abs(state.LateralPositionY) <= HighestBody &&
                            std::abs(state.SpeedMs) <= PeerReach::TopSpeedMs &&
                            state.SpeedMs <= std::max(mSpeed, 0.0f) + PeerReach::MostGain(raceSeconds) &&
                            std::abs(state.LateralSpeedMs) <= PeerReach::TopSpeedMs;
    if (!isPossible) {
        return false;
    }
    if (const std::optional<double> first = clocks.FirstStart(); first && now > *first) {
        // Up to the longest silence of a live link, a gap may be a clock that stood still; beyond it, it is not.
        const double gap = now - (mAt ? std::max(*mAt, *first) : *first);
        mGaps += std::max(0.0, std::min(gap, PeerReach::LongestSilenceSeconds()) - WholeGapSeconds);
    }
    const float topSpeedWay = (state.PositionZ - mZ) / PeerReach::TopSpeedMs;
    mLeastRace = std::max(mLeastRace + topSpeedWay, clocks.TheirRaceSecondsAtLeast(now, mGaps));
    mFrameFarthest = farthest;
    mFarthest = std::min(farthest, state.PositionZ + Slack);
    mZ = state.PositionZ;
    mSpeed = state.SpeedMs;
    mAt = now;
    if (state.PositionZ < mLineZ - Slack) {
        mShortZ = state.PositionZ;
        mShortLeastRace = mLeastRace;
    }
    return true;
}

bool StateReach::IsHeld(double now, const PeerReach::RaceClocks& clocks) const {
    if (!clocks.OwnStart) {
        return false;
    }
    return now - (mAt ? std::max(*mAt, *clocks.OwnStart) : *clocks.OwnStart) > PeerReach::LongestSilenceSeconds();
}

bool StateReach::CouldHaveCovered(float metres, double now, const PeerReach::RaceClocks& clocks) const {
    return mStartZ + metres <= Farthest(now, clocks);
}

float StateReach::EarliestFinishRaceSeconds() const {
    const float left = std::max(0.0f, mLineZ - mShortZ - Slack);
    return mShortLeastRace + left / PeerReach::TopSpeedMs;
}

} // namespace vx
