// What a traffic car sees: rays ahead, to the sides and down. Answers are kept for a while, the longer the farther
// away.
#include "world/traffic/AIVehicle.h"

#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Object.h"
#include "foundation/config/Layers.h"
#include "world/road/RoadManager.h"
#include "world/traffic/VehicleManager.h"

#include <algorithm>
#include <span>

namespace vx {
namespace {

constexpr float FarCheckPeriod = 0.4f;
constexpr float FrontRayInset =
    3.5f; // The front rays start inside the body, so that they still see a car that it overlaps.
constexpr float SideRayInset = 0.3f;
constexpr float LowRayHeight = 0.4f; // Above the ground.
constexpr float HighRayHeight = 0.7f;
constexpr float ClearSideGap = 0.9f; // What a plain side check answers when it sees nothing.
constexpr float LongVehicle = 10;

/// One of a fan of rays from a flank. It runs LineChangeGap metres sideways and, by its purpose, this far forwards.
struct SideRay {
    float Start; ///< From the middle, in body lengths.
    float Ahead;
    float AheadForLineChange;
};
// Five starts keep the spacing small on a long body: at 12 m they lie 3 m apart, where the four of
// ShortFan would lie 4 m apart.
constexpr SideRay LongFan[] = {
    {0.5f, 0.36f, 5}, {0.25f, 0.18f, 2.25f}, {0, 0, 0}, {-0.25f, -0.135f, -2.25f}, {-0.5f, -0.36f, -5}};
constexpr SideRay ShortFan[] = {
    {0.5f, 0.36f, 5}, {1.0f / 6, 0.135f, 1.5f}, {-1.0f / 6, -0.09f, -1.5f}, {-0.5f, -0.36f, -5}};

// A miss is never nearer, and any hit beats a miss. On equal distances the earlier ray keeps its
// place.
bool IsNearer(const RayHit& hit, const RayHit& other) { return hit && (!other || hit.Distance < other.Distance); }

} // namespace

float AIVehicle::FrontCheckPeriod() const {
    // Opposite signs mean that the thing ahead comes towards this car, so the answer goes stale
    // almost at once and is renewed after a millisecond.
    if (Math::Sign(mFrontObsticleSpeed) != Math::Sign(mCurrentSpeed)) {
        return 0.001f;
    }
    if (!mCloseToPlayerVehicle) {
        return FarCheckPeriod;
    }
    // A car that has the player in front of its nose looks the most often.
    const bool isPlayerFurtherOn = mDistanceToPlayerVehicle > 0;
    const float metresPerSecond =
        mIsInverse ? (isPlayerFurtherOn ? 50.0f : 500.0f) : (isPlayerFurtherOn ? 500.0f : 100.0f);
    // At 40 m, 500 m/s gives 0.08 s, while 100 and 50 m/s give 0.4 s and 0.8 s, which are both cut
    // to 0.2 s.
    return Math::Clamp(std::abs(mDistanceToPlayerVehicle) / metresPerSecond, 0.03f, 0.2f);
}

RayHit AIVehicle::LookAhead(float maxDistance, float dT) const {
    const Object& body = *ColliderTransform;
    const auto cast = [&](float x, float height, float length) {
        // In body space, with the origin at the middle: taking off half the height turns a height
        // above the ground into a local one. The start is moved on by the distance that the car
        // covers in dT.
        const Vec3 start{x, height - mHeight / 2, mLength / 2 - FrontRayInset + mCurrentSpeed * dT};
        return Physics::Raycast(body.PointToWorld(start), body.Forward(), length, mManager->VehiclesLayerMask);
    };
    if (!mCloseToPlayerVehicle) {
        return cast(0, HighRayHeight, maxDistance);
    }
    RayHit nearest;
    for (const float side : {-1.0f, 0.0f, 1.0f}) {
        // The rays from the two edges reach a third as far as the middle one: with a maxDistance
        // of 90 m, they see 30 m.
        const RayHit hit = cast(mCurrentLateralSpeed * dT + side * mWidth / 2, LowRayHeight,
                                side == 0 ? maxDistance : maxDistance / 3);
        if (IsNearer(hit, nearest)) {
            nearest = hit;
        }
    }
    return nearest;
}

void AIVehicle::FrontObsticleData(float maxDistance, float dT) {
    if (mTotalTime - mLastFrontObsticleCheckTime < FrontCheckPeriod()) {
        return;
    }
    mLastFrontObsticleCheckTime = mTotalTime;
    // Cleared before the look, so that the early return below leaves "nothing ahead" and not the
    // previous obstacle.
    mFrontAIVehicle = nullptr;
    mFrontObsticleDistance = NoObstacle;
    mFrontObsticleSpeed = 0;

    const RayHit hit = LookAhead(maxDistance, dT);
    AIVehicle* other = VehicleManager::GetAIVehicleByCollider(hit.Collider.Get());
    if (hit.Distance <= 0 || hit.Distance >= maxDistance || other == this) {
        return;
    }
    mFrontAIVehicle = other;
    // Measured from the nose: a hit at 10 m leaves a gap of 6.5 m. The result is negative for a
    // body that overlaps this one.
    mFrontObsticleDistance = hit.Distance - FrontRayInset;
    // The sign is relative to this car's way: positive for driving along with it, negative for
    // coming towards it. Two inverse cars at 20 m/s give 20 * -1 * -1 = 20, an inverse and a
    // normal one give -20.
    mFrontObsticleSpeed =
        VehicleManager::GetVehicleSpeedByCollider(hit.Collider.Get()) * Direction() * (other ? other->Direction() : 1);
}

// One answer is kept for both sides and both purposes.
float AIVehicle::SideObstacleData(Side side, bool forLineChange) {
    const bool isBesidePlayer = std::abs(mDistanceToPlayerVehicle) < 20;
    const float period = !mCloseToPlayerVehicle ? FarCheckPeriod : isBesidePlayer ? 0.04f : 0.16f;
    // Within the period the arguments play no part: the kept distance comes back whichever side is
    // asked for.
    if (mTotalTime - mLastSideObsticleCheckTime < period) {
        return mLastSideObsticleDistance;
    }
    mLastSideObsticleCheckTime = mTotalTime;
    mLastSideObsticleDistance = forLineChange ? LineChangeGap : ClearSideGap;

    const Object& body = *ColliderTransform;
    const float outwards = float(side);
    RayHit nearest;
    for (const SideRay& ray :
         mLength > LongVehicle ? std::span<const SideRay>(LongFan) : std::span<const SideRay>(ShortFan)) {
        const Vec3 start{outwards * (mWidth / 2 - SideRayInset), HighRayHeight - mHeight / 2, ray.Start * mLength};
        const Vec3 reach{outwards * LineChangeGap, 0, forLineChange ? ray.AheadForLineChange : ray.Ahead};
        const float length = glm::length(reach);
        const RayHit hit = Physics::Raycast(body.PointToWorld(start), body.Rotation() * reach, length,
                                            mManager->VehiclesAndBarrierrsLayerMask);
        // IsNearer goes first because it turns down a miss, which has no collider to ask for its
        // owner. The rays start inside the flank, so a hit on this very body is passed over.
        if (IsNearer(hit, nearest) && &hit.Collider->Owner() != &body) {
            nearest = hit;
            // Turns the distance along a slanted ray into a sideways one, counted from the flank:
            // a hit halfway along gives half of LineChangeGap, less 0.3 m.
            mLastSideObsticleDistance = LineChangeGap / length * hit.Distance - SideRayInset;
        }
    }
    return mLastSideObsticleDistance;
}

void AIVehicle::RaycastOperations() {
    constexpr double GraceSeconds = 1;
    // CheckOnRoad comes last because it does more than test: it moves the car's id between roads
    // and may spawn traffic. It runs only for a far car that has been enabled for at least a
    // second.
    if (Time::RealNow() - mEnabledTime >= GraceSeconds && !mCloseToPlayerVehicle && !CheckOnRoad()) {
        mManager->DeleteVehicle(*this);
    }
}

bool AIVehicle::CheckOnRoad() {
    constexpr float Reach = 5;
    // Starts 1 m above the car's position and so reaches 4 m below it.
    const RayHit ground =
        Physics::Raycast(mCurrentPosition + Axis::Up, -Axis::Up, Reach, Config::Layers::RoadLayerMask());
    RoadInfo* road = RoadManager::RoadByCollider(ground.Collider.Get());
    if (!road) {
        // One miss is forgiven.
        return std::exchange(mCheckOnRoadVal, false);
    }
    // Read before LeaveCurrentRoad clears mCurrentRoad, as the refill below still needs it.
    // Leaving before joining keeps the id listed on one road at a time.
    RoadInfo* previous = mCurrentRoad.Get();
    if (previous != road) {
        LeaveCurrentRoad();
        road->VehiclesOnHalf(mMajorLineIndex).insert(mID);
        mCurrentRoad = road;
    }
    if (!mIsMultiplayer && previous && previous->Owner().IsActive()) {
        Refill(*previous);
    }
    // Finding the road again renews the allowance, so it takes two misses in a row to fail.
    mCheckOnRoadVal = true;
    return true;
}

void AIVehicle::Refill(RoadInfo& road) {
    // A quarter of the creation count, rounded down, but no less than one: 10 gives 2, and 3 gives
    // 1.
    const int least = std::max(1, mManager->VehicleCreationCount() / 4);
    if (int(road.VehiclesOnHalf(mMajorLineIndex).size()) < least) {
        mManager->CreateVehicle(road, least, false, mMajorLineIndex == 0 ? LaneSet::eLeftHalf : LaneSet::eRightHalf,
                                mDt);
    }
}

// Looks in the half given by mMajorLineIndex, so it has to run while that still has the value
// under which the id was inserted. Otherwise the id stays behind in the other half.
void AIVehicle::LeaveCurrentRoad() {
    if (mCurrentRoad) {
        mCurrentRoad->VehiclesOnHalf(mMajorLineIndex).erase(mID);
    }
    mCurrentRoad = nullptr;
}

} // namespace vx
