#include "multiplayer/StateReach.h"

#include "foundation/config/Game.h"

#include <algorithm>
#include <cmath>

namespace vx {
namespace {

using Config::Game::TimeScale;

/// Half a second each way covers the jitter of the worst network that a race is meant to hold up under.
constexpr double JitterSeconds = 0.5;
/// Metres from the middle of the road (twice the widest road's half, with its verges), and that a body's roll point may
/// stand above or below its car.
constexpr float WidestX = 15, HighestBody = 3;
/// Real seconds between two states that count whole towards the sender's clock. A frame, however long, runs its game
/// at least the engine's longest step (a third of a second), and a game sends a state at least every frame; a longer
/// gap may hide a freeze, a slow frame or a load, in which the clock stood still.
constexpr double WholeGapSeconds = 0.25;
/// Race seconds of the sender's clock that each state heard stands for at least: a game reports its car no more often.
constexpr double StateSeconds = 0.1;
/// How much faster than the higher of the speeds at its ends a car may have gone between two states, as a share and
/// in m/s. Over honest races of five cars, from slow to fast, the way between every state from past the countdown's
/// roll and the last from short of the line took at least 1.5% longer than it takes at these speeds, and no less
/// than at the plain higher speed; a tenth of a second, or a third at a frame a second, changes the speed only by a
/// few m/s, and the higher of the two ends covers a car that speeds up or slows down between them.
constexpr float PaceShare = 1.01f, PaceMs = 0.5f;
/// m/s: the least speed that a car's way counts at: a crashed car reports no speed while it slides on, and is put back
/// on the road at its start speed.
constexpr float SlowestPaceMs = 20;
/// Metres from its start that a car can be at when its race begins. In the countdown it rolls towards its start at
/// 40 km/h, and stands 47.3 to 47.6 m on as the countdown ends and its race clock starts; a frame of the engine's
/// longest step rolls it 3.7 m more. So a state from farther on was sent in the race, at least as long after its
/// start as the fastest car takes over the rest of the way.
constexpr float CountdownRoll = 52;

} // namespace

const float StateReach::Slack = PeerReach::TopSpeedMs * TimeScale * float(JitterSeconds);

float StateReach::LeastPaceSeconds(float metres, float fromSpeedMs, float toSpeedMs) {
    const float fastest = std::max(fromSpeedMs, toSpeedMs) * PaceShare + PaceMs;
    return std::max(0.0f, metres) / std::clamp(fastest, SlowestPaceMs, PeerReach::TopSpeedMs);
}

double StateReach::Since(const Mark& mark, double now) const {
    return std::max(now - mark.At, double(mHeard - mark.Heard) * StateSeconds / TimeScale);
}

double StateReach::MovingSeconds(double now, const PeerReach::RaceClocks& clocks) const {
    if (!clocks.OwnStart) {
        return 0;
    }
    const Mark from = mAt && mAt->At > *clocks.OwnStart ? *mAt : Mark{*clocks.OwnStart, 0};
    return std::clamp(Since(from, now), 0.0, PeerReach::LongestSilenceSeconds());
}

float StateReach::Farthest(double now, const PeerReach::RaceClocks& clocks) const {
    const float grown = PeerReach::FarthestFrom(mSpeed, float(MovingSeconds(now, clocks)) * TimeScale);
    const float fromStart = mStartZ + Slack + PeerReach::FarthestFromStart(clocks.TheirRaceSecondsAtMost(now));
    return std::min(mFarthest + grown, fromStart);
}

float StateReach::TopSpeedBy(double now, const PeerReach::RaceClocks& clocks) const {
    // The speed of each believed state bounds those after it, from a standstill at our own start; the jitter of their
    // ways is counted once.
    double since = 0;
    if (mAt) {
        since = Since(mSlowestAt, now);
    } else if (clocks.OwnStart) {
        since = Since({*clocks.OwnStart, 0}, now);
    }
    return mSlowest + PeerReach::MostGain(float(std::max(0.0, since) + JitterSeconds) * TimeScale);
}

bool StateReach::Admit(const RtmMessages::PlayerState& state, double now, const PeerReach::RaceClocks& clocks) {
    if (clocks.OwnStart && now >= *clocks.OwnStart) {
        ++mHeard;
    }
    const float farthest = Farthest(now, clocks);
    // Written so that a NaN fails too. Going back, a state is out of date: it came after a later one.
    const bool isPossible =
        state.PositionZ >= mZ && state.PositionZ <= farthest && std::abs(state.PositionX) <= WidestX &&
        std::abs(state.LateralPositionY) <= HighestBody && std::abs(state.SpeedMs) <= PeerReach::TopSpeedMs &&
        state.SpeedMs <= TopSpeedBy(now, clocks) && std::abs(state.LateralSpeedMs) <= PeerReach::TopSpeedMs;
    if (!isPossible) {
        return false;
    }
    const Mark here{now, mHeard};
    if (!mAt) {
        mSlowestAt = {clocks.OwnStart.value_or(now), 0};
    }
    if (const float speed = std::max(state.SpeedMs, 0.0f);
        speed + PeerReach::MostGain(float(JitterSeconds) * TimeScale) <= TopSpeedBy(now, clocks)) {
        mSlowest = speed;
        mSlowestAt = here;
    }
    if (const std::optional<double> first = clocks.FirstStart(); first && now > *first) {
        // Up to the longest silence of a live link, a gap may be a clock that stood still; beyond it, it is not.
        const double gap = now - (mAt ? std::max(mAt->At, *first) : *first);
        mGaps += std::max(0.0, std::min(gap, PeerReach::LongestSilenceSeconds()) - WholeGapSeconds);
    }
    // A state from past the countdown's roll was sent in the race, at least as long after its start as the fastest
    // car takes from the roll: so its race began before then.
    const float pastTheRoll = state.PositionZ - (mStartZ + CountdownRoll);
    const float fromTheRoll = PeerReach::ShortestSecondsFor(pastTheRoll);
    if (pastTheRoll > 0 && clocks.OwnStart) {
        const double began = now - fromTheRoll / TimeScale;
        mLatestStart = std::min(mLatestStart.value_or(began), began);
    }
    PeerReach::RaceClocks bound = clocks;
    if (mLatestStart) {
        bound.TheirStart = std::min(clocks.TheirStart.value_or(*mLatestStart), *mLatestStart);
    }
    // Its clock ran at least as long as the way since the last believed state takes at the top speed, and once its
    // car is surely racing, as long as it takes at the speeds that the two report, whatever the gaps between them:
    // but no longer than its time since then, with a network's jitter. Where states were lost, its speed may have
    // peaked far above both between them, as a car that speeds up and brakes again for traffic or crashes; and a car
    // can be no farther on than that time lets the reach grow, so the cap is never below the way at the top speed.
    const float way = std::max(0.0f, state.PositionZ - mZ);
    const float atTop = way / PeerReach::TopSpeedMs;
    float least = atTop;
    if (mZ > mStartZ + CountdownRoll) {
        const float since = mAt ? float(Since(*mAt, now) + JitterSeconds) * TimeScale : least;
        least = std::max(atTop,
                         std::min(since, LeastPaceSeconds(way, std::max(mSpeed, 0.0f), std::max(state.SpeedMs, 0.0f))));
    }
    mLeastRace = std::max(mLeastRace + least, bound.TheirRaceSecondsAtLeast(now, mGaps));
    mFarthest = std::min(farthest, state.PositionZ + Slack);
    mZ = state.PositionZ;
    mSpeed = state.SpeedMs;
    mAt = here;
    if (state.PositionZ < mLineZ) {
        mShortZ = state.PositionZ;
        mShortLeastRace = mLeastRace;
    }
    return true;
}

bool StateReach::IsHeld(double now, const PeerReach::RaceClocks& clocks) const {
    if (!clocks.OwnStart) {
        return false;
    }
    return now - (mAt ? std::max(mAt->At, *clocks.OwnStart) : *clocks.OwnStart) > PeerReach::LongestSilenceSeconds();
}

bool StateReach::CouldHaveCovered(float metres, double now, const PeerReach::RaceClocks& clocks) const {
    return mStartZ + metres <= Farthest(now, clocks);
}

float StateReach::EarliestFinishRaceSeconds() const {
    const float left = std::max(0.0f, mLineZ - mShortZ);
    return mShortLeastRace + left / PeerReach::TopSpeedMs;
}

} // namespace vx
