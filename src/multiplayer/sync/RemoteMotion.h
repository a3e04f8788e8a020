// Makes steady motion out of an opponent's reports, which come ten times a second at best. A target moves towards each
// report, and on beyond it for a moment when the next is late; the car follows the target as a car would, never going
// back, and changing its speed and its place across the road no faster than a car can.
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
    /// Speeds in m/s, as last reported. A car behind its target drives faster to close the gap, one ahead holds back
    /// until the target has caught up with it.
    void Advance(float dt, float speed, float lateralSpeed);
    /// The speed at which the car is shown, as it is handed over from its own start roll; until then, its first
    /// reported speed.
    void SetShownSpeed(float speed) { mShownSpeed = speed; }
    /// Hands the car over from its own start roll: it is shown going on from that place along the road and at that
    /// speed, and closes what lies between there and its target as a car would, in place of jumping.
    void HandOver(float shownZ, float speed) {
        mSmoothetPosition.z = shownZ;
        mShownSpeed = speed;
    }
    float ShownSpeed() const { return mShownSpeed.value_or(0); }
    /// Eases the offset towards what would part the two cars' boxes, after each Advance: along the road the car is then
    /// shown changing its speed no faster than a car can.
    void PushOut(float dt, const Bounds& remote, const Bounds& local);

    Vec3 InterpolatedPosition() const { return mInterpolatedPosition; }
    Vec3 SmoothetPosition() const { return mSmoothetPosition; }
    Vec3 CollisionOffset() const { return mCollisionOffset; }
    /// Whether the car is shown well beyond where its reports put it: they stopped harder than it can brake, as a
    /// crashed car does, and it cannot go back. Where it stands then is no place of a car.
    bool IsAheadOfReports() const;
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
    float mdTSum = 0;                 ///< Seconds spent beyond the last report.
    std::optional<float> mShownSpeed; ///< m/s along the road
    float mPushSpeed = 0;             ///< m/s at which the push takes the car back along the road
    float mSpeedChange = 0;           ///< m/s by which the last Advance changed the shown speed
    bool mPushed = false;             ///< Since the last Advance
};

} // namespace vx
