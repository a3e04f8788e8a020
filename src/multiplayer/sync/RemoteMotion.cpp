#include "multiplayer/sync/RemoteMotion.h"

#include "multiplayer/PeerReach.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace vx {
namespace {

constexpr float FractionPerSecond = 7;
constexpr float MostFraction = 20;
constexpr float PushGap = 0.2f; ///< Metres left between the bumpers.
constexpr float PushPerSecond = 2;
/// Seconds that the target goes on beyond a late report at its speed; after that it waits where that put it, as a car
/// whose reports stop may have stopped too.
constexpr float LongestGuessSeconds = 0.5f;
/// How the shown car may change its speed, in m/s a second: hard, but as a car can.
constexpr float MostAcceleration = 30, MostBraking = 30;
/// The most m/s that it may be shown at, as fast as any report may claim, and across the road.
constexpr float MostSpeed = PeerReach::TopSpeedMs, MostLateralSpeed = 10;
/// 1/s: how quickly a small gap to the target is closed.
constexpr float GapGain = 2;
/// Metres beyond its target at which the car is no longer where its reports could be: a few car lengths, more than
/// the jitter of a late report puts between them.
constexpr float MostAhead = 10;

/// The shorter way out: sideways or backwards.
Vec3 Overlap(const Bounds& a, const Bounds& b) {
    if (glm::any(glm::lessThan(a.Max, b.Min)) || glm::any(glm::greaterThan(a.Min, b.Max))) {
        return Vec3{0};
    }
    float across = 0;
    if (a.Max.x > b.Min.x && a.Max.x < b.Max.x) {
        across = a.Max.x - b.Min.x;
    } else if (a.Min.x < b.Max.x) {
        across = a.Min.x - b.Max.x;
    }
    const float along = a.Max.z > b.Min.z ? a.Max.z - b.Min.z + PushGap : 0;
    return std::abs(across) > std::abs(along) ? Vec3{0, 0, along} : Vec3{across, 0, 0};
}

} // namespace

void RemoteMotion::Receive(Vec3 position, std::optional<Vec3> from) {
    mCurrentPositionOnReceived = from.value_or(mReceivedPosition);
    mReceivedPosition = position;
    mInterploationFraction = 0;
}

void RemoteMotion::MoveTarget(float dt, float speed, float lateralSpeed) {
    mInterploationFraction = std::min(mInterploationFraction + FractionPerSecond * dt, MostFraction);
    if (mInterploationFraction <= 1) {
        mInterpolatedPosition = Math::Lerp(mCurrentPositionOnReceived, mReceivedPosition, mInterploationFraction);
        mdTSum = 0;
    } else {
        mdTSum = std::min(mdTSum + dt, LongestGuessSeconds);
        mInterpolatedPosition = mReceivedPosition + Vec3{lateralSpeed, 0, speed} * mdTSum;
    }
}

void RemoteMotion::Advance(float dt, float speed, float lateralSpeed) {
    MoveTarget(dt, speed, lateralSpeed);
    const bool isGuessing = mInterploationFraction > 1;
    const float targetSpeed = isGuessing && mdTSum >= LongestGuessSeconds ? 0 : std::max(speed, 0.0f);
    // The speed at which the gap would close, no faster than braking could take back before the target is reached.
    const float gap = mInterpolatedPosition.z - mSmoothetPosition.z;
    const float closing = std::min(GapGain * std::abs(gap), std::sqrt(2 * MostBraking * std::abs(gap)));
    const float wanted = std::clamp(targetSpeed + std::copysign(closing, gap), 0.0f, MostSpeed);
    const float shown = mShownSpeed.value_or(std::clamp(speed, 0.0f, MostSpeed));
    mShownSpeed =
        std::clamp(shown + std::clamp(wanted - shown, -MostBraking * dt, MostAcceleration * dt), 0.0f, MostSpeed);
    // A frame without a push moved the car at the smoothed speed alone.
    if (!std::exchange(mPushed, false)) {
        mPushSpeed = 0;
    }
    mSpeedChange = *mShownSpeed - shown;
    const float across = mInterpolatedPosition.x - mSmoothetPosition.x;
    mSmoothetPosition.x += std::clamp(across, -MostLateralSpeed * dt, MostLateralSpeed * dt);
    mSmoothetPosition.z += *mShownSpeed * dt;
}

bool RemoteMotion::IsAheadOfReports() const { return mSmoothetPosition.z > mInterpolatedPosition.z + MostAhead; }

void RemoteMotion::PushOut(float dt, const Bounds& remote, const Bounds& local) {
    const Vec3 eased = Math::Lerp(mCollisionOffset, Overlap(remote, local), PushPerSecond * dt);
    mCollisionOffset.x = eased.x;
    // Along the road the car is shown at the smoothed speed less the push's. The push takes it back, and lets it go,
    // no faster than a car brakes or speeds up beyond what the smoothing changed its speed by in this frame: else a
    // push that comes at once, as where the shorter way out turns from sideways to back, shows it stopping harder than
    // any car can.
    if (dt > 0) {
        const float wanted = (eased.z - mCollisionOffset.z) / dt;
        mPushSpeed +=
            std::clamp(wanted - mPushSpeed, mSpeedChange - MostAcceleration * dt, mSpeedChange + MostBraking * dt);
        mCollisionOffset.z += mPushSpeed * dt;
    }
    mSpeedChange = 0;
    mPushed = true;
}

} // namespace vx
