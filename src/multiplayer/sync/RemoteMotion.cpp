#include "multiplayer/sync/RemoteMotion.h"

#include <algorithm>

namespace vx {
namespace {

constexpr float FractionPerSecond = 7;
constexpr float MostFraction = 20;
constexpr float KP = 0.002f, KD = 0.001f, KI = 0.0001f;
constexpr float ShortestDerivativeStep = 0.005f; ///< Seconds; dividing by less would only amplify noise.
constexpr float LeastCorrection = 0.85f, MostCorrection = 1.15f;
constexpr float PushGap = 0.2f; ///< Metres left between the bumpers.
constexpr float PushPerSecond = 2;
/// Metres between the car and its target beyond which driving a little faster or slower would take too long to close
/// the gap, as after a blackout or a report that was wrong.
constexpr float LargestError = 30;
/// Seconds over which such a gap is closed, where the car can be seen to get there: driving on ahead of its speed, or
/// holding back without going backwards. Any other gap is closed at once.
constexpr float CatchUpSeconds = 0.5f;
/// Metres ahead of the car that it may be seen to catch up in that time.
constexpr float LargestCatchUp = 60;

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
        mdTSum += dt;
        mInterpolatedPosition = mReceivedPosition + Vec3{lateralSpeed, 0, speed} * mdTSum;
    }
}

void RemoteMotion::Advance(float dt, float speed, float lateralSpeed, bool mayJump) {
    MoveTarget(dt, speed, lateralSpeed);
    if (mCatchUpLeft > 0) {
        const float step = std::min(dt, mCatchUpLeft);
        mCatchUpLeft -= step;
        mSmoothetPosition = {mInterpolatedPosition.x, 0,
                             mSmoothetPosition.z - mCollisionOffset.z + dt * speed + step * mCatchUpPerSecond};
        return;
    }
    mSmoothetPosition = {mInterpolatedPosition.x, 0,
                         mSmoothetPosition.z - mCollisionOffset.z + dt * speed * mPredictionCorrection};

    if (mayJump && std::abs(mInterpolatedPosition.z - mSmoothetPosition.z) > LargestError) {
        // Straight on to the last report, as easing towards it would only show the gap for longer.
        mCurrentPositionOnReceived = mReceivedPosition;
        MoveTarget(0, speed, lateralSpeed);
        mPredictionCorrection = 1;
        mOldError = mErrorSum = 0;
        const float gap = mInterpolatedPosition.z - mSmoothetPosition.z;
        if (gap <= LargestCatchUp && gap >= -std::max(speed, 0.0f) * CatchUpSeconds) {
            mCatchUpPerSecond = gap / CatchUpSeconds;
            mCatchUpLeft = CatchUpSeconds;
        } else {
            mSmoothetPosition = {mInterpolatedPosition.x, 0, mInterpolatedPosition.z};
        }
        return;
    }
    const float error = mInterpolatedPosition.z - mSmoothetPosition.z;
    mErrorSum += error;
    mPredictionCorrection += KP * error;
    if (dt > ShortestDerivativeStep) {
        mPredictionCorrection += KD * (error - mOldError) / dt + KI * dt * mErrorSum;
    }
    mOldError = error;
    mPredictionCorrection = Math::Clamp(mPredictionCorrection, LeastCorrection, MostCorrection);
}

void RemoteMotion::PushOut(float dt, const Bounds& remote, const Bounds& local) {
    mCollisionOffset = Math::Lerp(mCollisionOffset, Overlap(remote, local), PushPerSecond * dt);
}

} // namespace vx
