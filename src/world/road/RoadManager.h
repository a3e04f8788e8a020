// Makes an endless road from a pool of pieces, by moving those behind the player round to the front; also sets the
// gates.
#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "world/road/RoadInfo.h"

#include <deque>
#include <string_view>
#include <vector>

namespace vx {

struct RoadLayout;

class RoadManager final : public Component {
public:
    /// After the race manager's world shift, before the traffic.
    static constexpr int Order = 10;
    /// How many places of its sequence a road may start from.
    static constexpr int StartIndexCount = 20;

    /// The piece is in place and active. Online, the road ahead is announced once, as the dummy piece.
    Event<RoadInfo&> OnRoadCreatedEvent;
    /// The piece is still in place, and is parked next.
    Event<RoadInfo&> OnRoadWillDeleteEvent;

    Ref<Object> SceneObjects;   ///< The parent of the placed pieces.
    Ref<Object> PoolObjects;    ///< The parent of the parked ones.
    Ref<Object> Terrain;        ///< Ground that is no part of a piece, if there is any.
    float PlaceDistance = 1100; ///< Metres kept built ahead of the player.

    /// Copies the scene's pieces into the pool, and starts the road at a random place of its sequence.
    void Init(std::string_view levelName, Object& playerVehicle);
    /// The same, from a chosen place.
    void Init(std::string_view levelName, Object& playerVehicle, int startIndex);
    void UnInit() { mInitiated = false; }
    void ShiftRoads(float distance);

    /// Gates every distance metres, the last of them the finish. Only the first call with a distance counts.
    void SetCheckPointData(int count, int distance, float offset);
    /// Of these two, only the first call counts.
    void PlaceFinish(float z);
    void PlaceCheckPointAndFinish(float checkPointZ, float finishZ);
    Object* CheckPoint() const;
    Object* FinishCheckPoint() const;
    /// Whether a gate at z would meet a tunnel's roof or portal; false where no piece has been laid yet.
    bool IsRoofed(float z) const;

    /// From the rearmost to the foremost.
    const std::deque<Ref<RoadInfo>>& SceneRoads() const { return mSceneRoads; }
    Vec3 GetStartPosition() const;
    /// Whether the road's far end is nearer to the reference than distance.
    bool NeedToPlace(const Object& reference, float distance) const;
    /// The piece whose ground this is, or null.
    static RoadInfo* RoadByCollider(const BoxCollider* collider);

    void OnUpdate() override;

private:
    struct Need {
        bool Place = false;
        bool Delete = false;
    };

    void RetreiveDependicies(const RoadLayout& layout);
    void AddToPool(RoadInfo& piece, int id);
    void PrepareDummy();
    void BuildOnlineCourse();
    RoadInfo* PopFromPool();
    void PushToPool(RoadInfo& piece);
    void Put(RoadInfo& piece, Vec3 position);
    bool CanMeasure(std::string_view test) const;
    /// Online it also ticks the build timer.
    Need NeedToPlaceForward(float distance, bool online = false);
    Need NeedToPlaceBackward(float distance) const;
    bool PlaceForward();
    void PlaceBackward();
    void DeleteForward();
    void DeleteBackward();
    void TakeAway(RoadInfo& piece);
    void PlanNextGate(const RoadInfo& newest);
    void MoveWaitingCheckPoint();
    /// Gives each gate the build that fits where it stands.
    void FitGates();

    Ref<Object> mPlayerVehicle;
    std::vector<std::deque<Ref<RoadInfo>>> mRoadsInPool; ///< By the piece's id; first in, first out.
    std::deque<Ref<RoadInfo>> mSceneRoads;
    Ref<RoadInfo> mDummyMultiplayer;
    std::vector<int> mRoadSequence;
    size_t mRoadSequenceIndex = 0;
    float mLastIncrementlDistance = 0; ///< Metres built, which the world shift leaves alone.
    bool mInitiated = false;
    bool mIsMultiplayer = false;
    float mMultiplayerRoadCreationTimer = 0; ///< Seconds of game time since the online build asked for a piece.

    Ref<Object> mCheckPoint;
    Ref<Object> mFinishCheckpoint;
    std::deque<float> mWaitingCheckPoints; ///< Where the one checkpoint gate goes once the player is through it.
    int mCheckPointCount = 0;
    int mCheckPointDistance = 0;
    int mCheckPointPlacedCount = 0;
    float mCheckPointOffset = 0;
    bool mCheckPointPlaced = false;
};

} // namespace vx
