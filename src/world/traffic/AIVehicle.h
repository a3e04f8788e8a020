// A traffic car. It has no frame hook of its own: the VehicleManager ticks it, and the player's car reports contacts.
#pragma once

#include "contracts/IVehicleInterface.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "world/traffic/AIVehicleHorn.h"

#include <optional>
#include <vector>

namespace vx {

class AIVehicleBackLights;
class RoadInfo;
class VehicleManager;
struct RayHit;

class AIVehicle final : public Component, public IVehicleInterface {
public:
    // The model's figures, in m/s. The band of speeds is re-centred on the player's car when the car is loaded.
    float MinSpeed = 16;
    float MaxSpeed = 24;
    float MultiplayerSpeed = 16.6667f;
    float LimitMinSpeed = 11.111f;

    /// Axles that are spun while the car is near; none for a model whose wheels are part of its body.
    std::vector<Ref<Object>> Wheels;
    /// At the centre of the body's box, which it carries. Every ray starts in its space.
    Ref<Object> ColliderTransform;
    Ref<Object> FrontOvertakeColliderTransform;
    Ref<Object> BackOvertakeColliderTransform;
    /// The visible body, which yaws as the car moves sideways.
    Ref<Object> RotationTransform;
    Ref<Object> ShadowPlane;
    Ref<AIVehicleBackLights> BackLightController;
    AIVehicleHorn Horn;

    int ID() const { return mID; }
    float Length() const { return mLength; }
    float Width() const { return mWidth; }
    float Height() const { return mHeight; }
    float Mass() const override { return mMass; }
    int LineIndex() const { return mLineIndex; }
    /// The lane that it is signalling or moving to, or else its own.
    int SignalledLine() const { return mTargetLineIndex; }
    /// How long it will go on signalling before it moves over.
    float SignalSecondsLeft() const { return std::max(mChangeLineSignalTime - mChangeLineSignalTimer, 0.0f); }
    /// Whether it is oncoming, and so drives towards -z.
    bool IsInverse() const { return mIsInverse; }
    /// m/s along its own direction of travel.
    float CurrentSpeed() const { return mCurrentSpeed; }
    float CurrentSpeedMs() const override { return mCurrentSpeed; }
    /// Whoever is pushing this car gets the same speed.
    void SetCurrentSpeedMs(float speed) override;
    /// In the world.
    Vec3 CurrentVelocity() const { return mCurrentVelocity; }
    Vec3 DirtyPosition() const override { return Vec3{0}; }
    float CurrentAcc() const override { return 0; }
    /// The visible body's yaw, 0 to 360.
    float GetRotationAngle() const;
    bool CloseToPlayerVehicle() const { return mCloseToPlayerVehicle; }
    /// Both hold while the two are level.
    bool BehindOfPlayerVehicle() const { return mBehindOfPlayerVehicle; }
    bool FrontOfPlayerVehicle() const { return mFrontOfPlayerVehicle; }
    void OpenLamps(bool open);
    bool LampState() const;

    // Contacts. Online they start the hazard lights but never move the car, as both players must see the same traffic.
    /// Hit from behind, and left with this speed. Returns the speed that it had.
    float SetExternalBackCollision(float speed);
    /// Pushed from behind, for the next few ticks.
    void SetEngagedByMode(float speed, IVehicleInterface* pusher);
    /// Touched from its right (side 1) or its left (-1). Returns the lateral speed with which it gives way.
    float SetExternalLateralCollision(float lateralSpeed, float distance, int side);
    void SetExtrenalBrake();
    /// Gives way: speeds up, and changes lane if it can.
    void ForceChangeLine();
    /// Of this car and the chain that it pushes.
    float GetEngagedByFriction();
    float GetEngagedByMass();

    // For the VehicleManager.
    void Init(VehicleManager& manager, int id);
    /// Puts a freshly activated car on a slot of a piece.
    void EnterRoad(RoadInfo& road, Vec3 slot, bool inverse);
    void Advance(float dT);
    void Shift(float distance);
    void TickMove(float dT);
    void Tick(float dT);
    void PauseTick(float dT);
    /// Looks for road below: refills a thin piece, or goes back to the pool.
    void RaycastOperations();

    void OnCreate() override;
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnDisable() override;

private:
    enum class Side { eLeft = -1, eRight = 1 };
    /// The sides on which the car needs room in order to reach its line.
    struct SideNeeds {
        bool Left = false;
        bool Right = false;
    };
    /// The distance, in metres, that stands for a clear road.
    static constexpr float NoObstacle = 500;
    static constexpr float LineChangeGap = 2.5f; ///< Metres that must be free beside it before it changes lane.
    static constexpr float ContactRange = 0.2f;  ///< Metres within which a car alongside is felt.
    static constexpr float IdleGas = 0.1f;       ///< Holds the speed.
    static constexpr float TopSpeed = 100;

    // AIVehicle.cpp: life cycle, ticks and movement.
    void ResetForNewLife();
    void SetLineIndex(int line);
    void SetIsInverse(bool inverse);
    void UpdateNearness();
    void ShowNearParts(bool show);
    void Drive(float dT);
    void Move(float dT);
    /// Returns the metres covered.
    float Accelerate(float dT);
    void UpdateWheelTransforms(float dT);
    float Direction() const { return mIsInverse ? -1.0f : 1.0f; }

    // AIVehicleSpeed.cpp: gas and brake.
    void InitSpeed();
    bool ObstacleBehaivour(float dT);
    void FollowBehaivour();
    void UpdateTargetSpeed(float dT);
    void UpdateTargetSpeedImmediate(bool increase = false);
    void UnflicerBrake(float dT);

    // AIVehicleSensors.cpp: rays ahead, aside and down.
    float FrontCheckPeriod() const;
    RayHit LookAhead(float maxDistance, float dT) const;
    void FrontObsticleData(float maxDistance, float dT);
    float SideObstacleData(Side side, bool forLineChange = false);
    bool CheckOnRoad();
    void Refill(RoadInfo& road);
    void LeaveCurrentRoad();

    // AIVehicleSteering.cpp: keeping and changing lanes.
    /// Positive when the car is to the right of x, as its driver sees it.
    float OffsetFrom(float x) const;
    void SteerControl(float dT);
    SideNeeds NeededSides(float offset) const;
    void KeepLine(float offset);
    bool ChangeLine(float dT);
    std::optional<int> GetNextLine();
    bool IsLineFree(Side side);
    void StartLineChange(int line);
    void ContinueLineChange(SideNeeds needs);
    void EndLineChange();

    // AIVehicleContacts.cpp: crashes, pushing and warnings.
    bool CrashBehaivour(float dT);
    void PushVehicleAhead(AIVehicle& ahead);
    std::optional<float> AskChainAhead(float (AIVehicle::*question)());
    void IsEngaged(float dT);
    void StartFlashor();
    void FlashorBehaviour(float dT);
    void CountDownContacts(float dT);
    void ClearSideContact();
    void DoSelector();
    Routine FlashHeadlights(int pattern);
    void Horna(float dT);

    Ref<VehicleManager> mManager;
    Ref<RoadInfo> mCurrentRoad;
    Ref<Object> mMainCameraTransform;
    int mID = 0;
    float mLength = 5;
    float mWidth = 2;
    float mHeight = 3;
    float mMass = 1500;
    bool mIsInverse = false;
    bool mIsMultiplayer = false;
    bool mCheckOnRoadVal = false; ///< The last look found road.
    double mEnabledTime = 0;
    float mTotalTime = 0; ///< The car's own clock.
    float mDt = 0;

    // Controls and motion.
    float mGas = 0;
    float mBrake = 0;
    float mBrakeUnflickered = 0;
    float mSteer = 0; ///< The lateral speed wanted.
    float mCurrentSpeed = 0;
    float mCurrentLateralSpeed = 0;
    float mCurrentAcceleration = 0;
    float mTargetSpeed = 0;
    float mTargetAverageSpeed = 0;
    float mChangeTargetSpeedTimer = 0;
    float mFrontWheelRotation = 0;
    Vec3 mCurrentVelocity{0};
    Vec3 mCurrentPosition{0}; ///< As it was when the tick began.

    // Lanes.
    int mLineIndex = 0;
    int mMajorLineIndex = 0; ///< The half of the road on which it was spawned.
    int mTargetLineIndex = 0;
    float mTargetLinePosition = 0;
    bool mChangingLine = false;
    bool mForceChangeLine = false;
    bool mImmediateChangeLine = false;
    float mTimerChangeLine = 0;
    float mSteerControlTimer = 0;
    float mChangeLineSignalTimer = 0;
    float mChangeLineSignalTime = 0;

    // What it has seen.
    Ref<AIVehicle> mFrontAIVehicle;
    float mFrontObsticleDistance = NoObstacle;
    float mFrontObsticleSpeed = 0; ///< Along this car's direction: negative for one that approaches.
    float mMaxObstacleCheckDistance = 0;
    float mLastFrontObsticleCheckTime = 0;
    float mLastSideObsticleCheckTime = 0;
    float mLastSideObsticleDistance = LineChangeGap;
    float mExtraBrakingTime = 0; ///< Both margins grow once braking has begun, so that the brakes do not flutter.
    float mExtraBrakingDistance = 0;
    bool mCloseToPlayerVehicle = false;
    bool mShowsNearParts = true;
    bool mBehindOfPlayerVehicle = false;
    bool mFrontOfPlayerVehicle = false;
    float mDistanceToPlayerVehicle = 0; ///< Positive when the player is further along +z.

    // Contacts.
    bool mHeadToHead = false;
    float mCrashStartThreshold = 0;
    bool mExternalBraked = false;
    float mExternalBrakedResetTime = 0.5f;
    float mBackCollisionTimer = -1;
    float mCollisionFlashorTimer = -1;
    int mExternalLateralCollisionSide = 0;
    float mExternalLateralCollisionDistance = NoObstacle;
    bool mLateralCollision = false;
    float mLateralCollisionStickyConstant = 0;
    int mExternalCollisionResetCount = 0;
    bool mEngagedMode = false;   ///< It is pushing the car ahead.
    bool mEngagedByMode = false; ///< It is being pushed.
    bool mIsEngagaed = false;    ///< It moves at the chain's speed instead of its own.
    Ref<IVehicleInterface> mEngagedByVehicle;
    int mEnagagedByModeCancelCount = 0;
    bool mIsWalkingChain = false; ///< Guards against a chain that leads back to this car.

    // Flashing at a car that comes head on.
    bool mDoingSelector = false;  ///< A pattern was started for the car now in sight.
    bool mDoingSelector2 = false; ///< A pattern is running, with the horn held.
    float mSelectorTimer = 0;
};

} // namespace vx
