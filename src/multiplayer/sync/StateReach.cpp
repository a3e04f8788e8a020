#include "multiplayer/sync/StateReach.h"

#include "foundation/config/Game.h"

#include <algorithm>
#include <cmath>

namespace vx {
namespace {

/// Metres a real second: a car's game time runs at most at the racing time scale.
constexpr float ReachPerSecond = PeerReach::TopSpeedMs * Config::Game::TimeScale;
/// Half a second each way covers the jitter of the worst network that a race is meant to hold up under.
constexpr float JitterSeconds = 0.5f;
/// Metres from the middle of the road: twice the widest road's half, with its verges.
constexpr float WidestX = 15;
/// Metres that a body's roll point may stand above or below its car.
constexpr float HighestBody = 3;

} // namespace

const float StateReach::Slack = ReachPerSecond * JitterSeconds;

float StateReach::Farthest(double now, const PeerReach::RaceClocks& clocks) const {
    const float grown = ReachPerSecond * float(std::max(0.0, now - mAt));
    const float fromStart = mStartZ + Slack + PeerReach::FarthestFromStart(clocks.TheirRaceSecondsAtMost(now));
    return std::min(mFarthest + grown, fromStart);
}

bool StateReach::Admit(const RtmMessages::PlayerState& state, double now, const PeerReach::RaceClocks& clocks) {
    const float nearest = mNearest - ReachPerSecond * float(std::max(0.0, now - mAt));
    const float farthest = Farthest(now, clocks);
    // Written so that a NaN fails too.
    const bool isPossible = state.PositionZ >= nearest && state.PositionZ <= farthest &&
                            std::abs(state.PositionX) <= WidestX && std::abs(state.LateralPositionY) <= HighestBody &&
                            std::abs(state.SpeedMs) <= PeerReach::TopSpeedMs &&
                            std::abs(state.LateralSpeedMs) <= PeerReach::TopSpeedMs;
    if (!isPossible) {
        return false;
    }
    mNearest = std::max(nearest, state.PositionZ - Slack);
    mFarthest = std::min(farthest, state.PositionZ + Slack);
    mAt = now;
    if (state.PositionZ < mLineZ - Slack) {
        mShortZ = state.PositionZ;
        mShortAt = now;
    }
    return true;
}

bool StateReach::CouldHaveCovered(float metres, double now, const PeerReach::RaceClocks& clocks) const {
    return mStartZ + metres <= Farthest(now, clocks);
}

float StateReach::EarliestFinishRaceSeconds(const PeerReach::RaceClocks& clocks) const {
    const float left = std::max(0.0f, mLineZ - mShortZ - Slack);
    return clocks.TheirRaceSecondsAtLeast(mShortAt) + left / PeerReach::TopSpeedMs;
}

} // namespace vx
