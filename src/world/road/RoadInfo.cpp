#include "world/road/RoadInfo.h"

#include "engine/core/Random.h"
#include "engine/scene/Object.h"
#include "foundation/ObviousRandom.h"
#include "foundation/config/Game.h"
#include "world/RaceRules.h"

#include <numeric>

namespace vx {
namespace {

constexpr int SegmentLength = 16; // Metres between slots along a lane.

std::vector<int> LanesOf(LaneSet set) {
    switch (set) {
    case LaneSet::eLeftHalf: return {0, 1};
    case LaneSet::eRightHalf: return {2, 3};
    default: return {0, 1, 2, 3};
    }
}

} // namespace

void RoadInfo::OnCreate() {
    mOnsetPose = mOffsetPose = {.position = {0, 0, Length * 0.5f}};
    mSegments.resize(size_t(int(Length) / SegmentLength));
    for (size_t i = 0; i < mSegments.size(); ++i) {
        mSegments[i] = float(SegmentLength * i) - Length * 0.5f;
    }
    for (std::vector<int>& slots : mBornIndex) {
        slots.resize(mSegments.size());
        std::iota(slots.begin(), slots.end(), 0);
    }
    mVehiclesOnThisByID = {};
    mIsMultiplayer = RaceRules::IsOnline();
    mBornIndexShuffled = false;
}

std::span<const float> RoadInfo::Lines() const { return Config::Game::Lines; }

Vec3 RoadInfo::NearEnd() const { return Owner().Position() - mOnsetPose.position; }

Vec3 RoadInfo::FarEnd() const { return Owner().Position() + mOffsetPose.position; }

// Put off until the first request: online, the shared sequence may not be seeded before then.
void RoadInfo::ShuffleBornIndex() {
    if (!std::exchange(mBornIndexShuffled, true) && IsDummy == mIsMultiplayer) {
        for (std::vector<int>& slots : mBornIndex) {
            Shuffle(slots);
        }
    }
}

void RoadInfo::Shuffle(std::vector<int>& list) const {
    const int size = int(list.size());
    for (int i = 0; i < size; ++i) {
        const int pick = mIsMultiplayer ? ObviousRandomVehiclePositions::Range(i, size) : Random::Range(i, size);
        std::swap(list[size_t(i)], list[size_t(pick)]);
    }
}

// The slots come in groups of one for each lane, so that any first few of them are spread over all lanes.
std::vector<Vec3> RoadInfo::GetVehicleCreationPosition(bool ignoreFirstLine, LaneSet type) {
    ShuffleBornIndex();
    std::vector<int> lanes = LanesOf(type);
    std::vector<Vec3> positions;
    positions.reserve(lanes.size() * mSegments.size());
    for (size_t group = 0; group < mSegments.size(); ++group) {
        Shuffle(lanes);
        for (const int lane : lanes) {
            if (!ignoreFirstLine || lane != LaneCount - 1) {
                const float z = mSegments[size_t(mBornIndex[size_t(lane)][group])];
                positions.push_back(Owner().Position() + Vec3{Lines()[size_t(lane)], Config::Game::GroundHeight, z});
            }
        }
    }
    // One more shuffle closes the last full round of lanes; online, both devices count on these draws.
    if (type == LaneSet::eAll || mSegments.size() % 2 == 0) {
        Shuffle(lanes);
    }
    for (std::vector<int>& slots : mBornIndex) {
        Shuffle(slots);
    }
    return positions;
}

} // namespace vx
