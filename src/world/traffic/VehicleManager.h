// Owns the traffic of a race: loads a pool of cars, spawns them on new road, ticks them, and takes them back.
#pragma once

#include "contracts/IOpponentVehicle.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"
#include "world/road/RoadInfo.h"

#include <array>
#include <vector>

namespace vx {

class AIVehicle;
class IVehicleControlInterface;

class VehicleManager final : public Component {
public:
    /// After the race manager has written the frame time and the player's car has moved.
    static constexpr int Order = 20;

    float HornDopplerLevel = 0.5f;
    float HornMaxDistance = 500;
    float HornMinDistance = 1;
    float HornPitch = 1;
    float HornSpread = 0;          ///< Degrees round the listener over which a horn is heard.
    float HornSpitialBlend = 0.7f; ///< 0 is heard evenly in both ears; more, from the car's place.
    float PlaceDistance = 400;     ///< Metres ahead of the player within which no car appears.
    // Metres ahead of and behind the camera, by view, within which a car is "near" and ticked every frame.
    float ClosePlayerVehicleFront = 100;
    float ClosePlayerVehicleBack = 2;
    float ClosePlayerVehicleFrontTopCam = 130;
    float ClosePlayerVehicleBackTopCam = 2;
    float ClosePlayerVehicleFrontInCam = 100;
    float ClosePlayerVehicleBackInCam = 30;
    LayerMask VehiclesLayerMask = 0;
    LayerMask VehiclesAndBarrierrsLayerMask = 0;

    // For the race manager.
    /// Fills the pool over the next frames, then calls done.
    void LoadAIVehicles(Action done);
    void UnLoadAIVehicles();
    /// Only the first call counts.
    void Init(Object& playerVehicle, IVehicleControlInterface* playerVehicleInterface, IOpponentVehicle* opponent);
    void OnRoadCreated(RoadInfo& info);
    /// Nothing to do: a car notices by itself that its road is gone.
    void OnRoadWillDelete(RoadInfo& /*info*/) {}
    void ShiftVehicles(float distance);
    /// Clears those lanes from backwardDistance metres behind the position to forwardDistance ahead of it.
    void DeleteVehicles(Vec3 referencePosition, const std::vector<int>& lines, int forwardDistance,
                        int backwardDistance);
    void SetPausedState(bool paused) { mPaused = paused; }
    /// A CameraController::ECameraMode, as a number.
    void SetCameraMode(int cameraMode) { mCameraMode = cameraMode; }

    // For the traffic cars.
    struct SpawnRequest {
        int Count = 0;
        bool IgnoreFirstLine = false;
        LaneSet Lanes = LaneSet::eAll;
        float MinDistanceFront = 0; ///< Metres from the player.
        float MinDistanceBack = 0;
        float AdvanceDeltaTime = 0; ///< Seconds that a new car drives at once.
    };
    void CreateVehicle(RoadInfo& info, const SpawnRequest& request);
    /// At the usual distances from the player.
    void CreateVehicle(RoadInfo& info, int count, bool ignoreFirstLine, LaneSet lanes, float advanceDeltaTime);
    void DeleteVehicle(AIVehicle& vehicle);
    /// How many cars the latest piece wanted.
    int VehicleCreationCount() const { return mVehicleCreationCount; }
    Object* PlayerVehicle() const;
    bool PlayerVehicleCrahsed() const;
    /// What the traffic's speeds are centred on: faster for a faster player's car.
    float AverageSpeedKmh() const;
    float ClosePlayerVehicleFront_() const;
    float ClosePlayerVehicleBack_() const;

    /// In the order of their spawning.
    const std::vector<Ref<AIVehicle>>& VehiclesOnRoad() const { return mAIVehcilesOnRoad; }
    int ParkedCount() const { return int(mAIVehcilesInPool.size()); }
    int LoadedCount() const { return int(mVehicles.size()); }

    // Look-ups in the current race; null, or zero, when there is no such car.
    static IVehicleControlInterface* PlayerVehicleInterface();
    static IOpponentVehicle* OpponontVehicleController();
    /// By its body, or by one of its overtake boxes.
    static AIVehicle* GetAIVehicleByCollider(const BoxCollider* collider);
    /// A traffic car's or the player's speed, in m/s.
    static float GetVehicleSpeedByCollider(const BoxCollider* collider);
    static Vec3 GetVehicleVelocityByCollider(const BoxCollider* collider);

    void OnCreate() override;
    void OnUpdate() override;

private:
    /// Far cars are ticked once in this many frames, a lane at a time.
    static constexpr int FarTickFrames = LaneCount;

    void LoadBatch(size_t index, Action done);
    void AddToPool(Object& instance);
    static void RegisterCollider(const BoxCollider& collider, AIVehicle& vehicle);
    AIVehicle* PeekFromPool() const;
    void PopFromPool(AIVehicle& vehicle);
    void PushToPool(AIVehicle& vehicle);
    bool IsParked(int id) const;

    int CountWantedOn(const RoadInfo& info);
    bool IsFarEnoughFromPlayer(Vec3 slot, const SpawnRequest& request) const;

    void RecordFrameTime(float deltaTime);
    void TickVehicles(void (AIVehicle::*tick)(float), float deltaTime);
    void CheckNextVehiclesOnRoad();

    std::vector<Ref<AIVehicle>> mVehicles; ///< Every loaded car, by id. Each is in exactly one of the next two lists.
    std::vector<int> mAIVehcilesInPool;
    std::vector<Ref<AIVehicle>> mAIVehcilesOnRoad;
    std::vector<Ref<AIVehicle>> mSnapshot; ///< The cars on the road when this frame's update began.
    Ref<Object> mPlayerVehicle;
    int mVehicleCreationCount = 7;
    int mCreatedRoadCount = 0;
    int mCameraMode = 0;
    bool mInitiated = false;
    bool mVehiclesLoaded = false;
    bool mPaused = false;
    bool mIsMultiplayer = false;
    bool mRemind = false; ///< Whether the next fractional count of cars rounds up.
    size_t mVehicleRaycastIndex = 0;
    int mVehicleFarTickIndex = 0;
    std::array<float, FarTickFrames> mDTs{};
    float mDTTimes4 = 0;
    int64_t m4ThTick = 0;
};

} // namespace vx
