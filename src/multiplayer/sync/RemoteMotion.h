// Makes steady motion out of an opponent's reports, which come ten times a second at best. A target moves towards each
// report, and on beyond it when the next is late; the car follows the target by driving a little faster or slower.
#pragma once

#include "engine/core/Math.h"

#include <optional>

namespace vx {

class RemoteMotion {
public:
    explicit RemoteMotion(Vec3 start = Vec3{0})
        : mReceivedPosition(start), mCurrentPositionOnReceived(start), mSmoothetPosition(start) {}

    /// Heads for a new report, from the given place or else from the last report.
    void Receive(Vec3 position, std::optional<Vec3> from);
    /// Speeds in m/s. Where it may jump, a car too far from its target to catch up soon closes the gap in half a
    /// second where it can be seen to get there, and is put on its target at once where it cannot.
    void Advance(float dt, float speed, float lateralSpeed, bool mayJump = true);
    /// Eases the offset towards what would part the two cars' boxes.
    void PushOut(float dt, const Bounds& remote, const Bounds& local);

    Vec3 InterpolatedPosition() const { return mInterpolatedPosition; }
    Vec3 SmoothetPosition() const { return mSmoothetPosition; }
    Vec3 CollisionOffset() const { return mCollisionOffset; }
    /// How far the target has come towards the last report, 0 to 1.
    float Progress() const { return Math::Clamp01(mInterploationFraction); }

private:
    void MoveTarget(float dt, float speed, float lateralSpeed);

    Vec3 mReceivedPosition;
    Vec3 mCurrentPositionOnReceived;
    Vec3 mSmoothetPosition;
    Vec3 mInterpolatedPosition{0};
    Vec3 mCollisionOffset{0};
    float mInterploationFraction = 0;
    float mdTSum = 0;                ///< Seconds spent beyond the last report.
    float mPredictionCorrection = 1; ///< A factor on the speed.
    float mOldError = 0;
    float mErrorSum = 0;
    float mCatchUpLeft = 0;      ///< Seconds left to close a gap in.
    float mCatchUpPerSecond = 0; ///< Metres a second beyond the car's speed, or short of it.
};

} // namespace vx
