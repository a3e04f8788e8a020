// One straight piece of the endless road: its joints, the slots where traffic may appear, and the cars that are on it.
#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include <array>
#include <set>
#include <span>
#include <vector>

namespace vx {

/// A joint of a piece, relative to its centre.
struct Pose {
    Vec3 position{0};
    Quat rotation = NoRotation;
};

/// Lane 0 is the leftmost. On a two-way road the left half carries the oncoming traffic.
inline constexpr int LaneCount = 4;

/// Which lanes a request for slots means.
enum class LaneSet { eAll, eLeftHalf, eRightHalf };

/// A piece runs along +z, and its object's position is its centre.
class RoadInfo final : public Component {
public:
    float Length = 0; ///< Metres.
    Ref<BoxCollider> BaseCollider;
    /// The long, invisible piece over which an online race's traffic is laid out at once.
    bool IsDummy = false;
    /// Where a tunnel's roof runs, in metres along the piece from its centre; nowhere while they are equal.
    float RoofFrom = 0;
    float RoofTo = 0;

    /// The piece's place in its road's list; copies share it.
    int ID() const { return mID; }
    void SetID(int id) { mID = id; }
    std::span<const float> Lines() const;
    /// From the entry joint to the centre.
    const Pose& OnsetPose() const { return mOnsetPose; }
    /// From the centre to the exit joint.
    const Pose& OffsetPose() const { return mOffsetPose; }
    /// The joints, in the world.
    Vec3 NearEnd() const;
    Vec3 FarEnd() const;

    /// Every slot of the chosen lanes once, in the world and in a fresh order. ignoreFirstLine drops the rightmost
    /// lane.
    std::vector<Vec3> GetVehicleCreationPosition(bool ignoreFirstLine, LaneSet type = LaneSet::eAll);
    /// The ids of the traffic cars on the left (0) or right (1) half.
    std::set<int>& VehiclesOnHalf(int half) { return mVehiclesOnThisByID.at(size_t(half)); }

    void OnCreate() override;

private:
    void ShuffleBornIndex();
    void Shuffle(std::vector<int>& list) const;

    int mID = 0;
    Pose mOffsetPose;
    Pose mOnsetPose;
    std::vector<float> mSegments; ///< The z of each row of slots, from the centre.
    bool mIsMultiplayer = false;
    bool mBornIndexShuffled = false;
    std::array<std::vector<int>, LaneCount> mBornIndex; ///< For each lane, the order in which its slots are offered.
    std::array<std::set<int>, 2> mVehiclesOnThisByID;
};

} // namespace vx
