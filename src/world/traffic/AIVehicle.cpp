// A traffic car's life cycle, its two ticks and its movement.
#include "world/traffic/AIVehicle.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Object.h"
#include "foundation/config/Game.h"
#include "foundation/timers/GameSpeed.h"
#include "player/PlayerData.h"
#include "world/MainCamera.h"
#include "world/RaceRules.h"
#include "world/road/RoadInfo.h"
#include "world/traffic/AIVehicleBackLights.h"
#include "world/traffic/VehicleManager.h"

namespace vx {
namespace {

constexpr float MassPerVolume = 35; // kg for each cubic metre of the body's box.
constexpr float LineScatter = 0.3f; // Metres to either side of a lane's centre.
constexpr float LevelMargin = 2;    // Metres within which a car counts as both ahead of and behind the player.
constexpr float ForwardSight = 80;  // Metres.
constexpr float OncomingSight = 130;
// Together with FullBrakeDeceleration this makes 50 m/s² at a time scale of 1.
constexpr float HardBrake = 5; // Of the normal full brake.
constexpr float FullBrakeDeceleration = 10;
constexpr float BrakeLightThreshold = 0.03f;
constexpr float MaxYaw = 4.5f; // Degrees.
constexpr float WheelDegreesPerMetre = 70;
// In the order w, x, y, z: half a turn about the vertical axis.
constexpr Quat AboutTurn{0, 0, 1, 0};

void Show(const Ref<Object>& object, bool show) {
    if (object) {
        object->SetActive(show);
    }
}

// Needs Lines to rise from left to right. With lines at -6, -2, 2 and 6, an x of 1.9 gives lane 1;
// an x left of them all gives 0.
int LineAt(float x) {
    int line = 0;
    while (line + 1 < LaneCount && x >= Config::Game::Lines[size_t(line) + 1]) {
        ++line;
    }
    return line;
}

} // namespace

void AIVehicle::OnCreate() {
    if (const BoxCollider* body = ColliderTransform ? ColliderTransform->Get<BoxCollider>() : nullptr) {
        const Vec3 size = body->Size() * ColliderTransform->LocalScale();
        mWidth = size.x;
        mHeight = size.y;
        mLength = size.z;
        // A body of 1.8 by 1.5 by 4.5 m comes to about 425 kg.
        mMass = mHeight * mLength * mWidth * MassPerVolume;
    }
    SetIsInverse(false);
    mMainCameraTransform = MainCameraObject();
    // Staggers the cars' periodic rays.
    mTotalTime = Random::Range(0.0f, 0.1f);
}

void AIVehicle::OnFirstFrame() { Horn.SetEffectsVolume(PlayerData::Instance().SoundLevel.Get()); }

void AIVehicle::OnEnable() {
    mEnabledTime = Time::RealNow();
    ResetForNewLife();
}

void AIVehicle::OnDisable() {
    LeaveCurrentRoad();
    mDoingSelector = mDoingSelector2 = false;
    mExternalBraked = false;
    Horn.Reset();
    ClearSideContact();
}

void AIVehicle::Init(VehicleManager& manager, int id) {
    mManager = manager;
    mID = id;
    mIsMultiplayer = RaceRules::IsOnline();
    if (mIsMultiplayer) {
        mTargetAverageSpeed = MinSpeed = MaxSpeed = MultiplayerSpeed;
    } else {
        mTargetAverageSpeed = manager.AverageSpeedKmh() / 3.6f;
        // Moves the range without changing its width: 20 to 30 m/s with a target of 28 becomes 23
        // to 33. Another call with the same average shifts by 0.
        const float shift = mTargetAverageSpeed - (MinSpeed + MaxSpeed) / 2;
        MinSpeed += shift;
        MaxSpeed += shift;
    }
    // Comes after the limits are set, as it calls InitSpeed.
    ResetForNewLife();
}

void AIVehicle::ResetForNewLife() {
    InitSpeed();
    mCurrentLateralSpeed = mCurrentAcceleration = 0;
    // Keeps the lane but draws a new scatter within it.
    SetLineIndex(mLineIndex);
    mChangingLine = mForceChangeLine = false;
    mHeadToHead = mEngagedMode = mEngagedByMode = mIsEngagaed = false;
    mEnagagedByModeCancelCount = 0;
    mEngagedByVehicle = nullptr;
    mFrontAIVehicle = nullptr;
    mFrontObsticleDistance = NoObstacle;
    mFrontObsticleSpeed = 0;
    mCurrentPosition = Owner().Position();
}

void AIVehicle::EnterRoad(RoadInfo& road, Vec3 slot, bool inverse) {
    SetLineIndex(LineAt(slot.x));
    // Lanes 0 and 1 give half 0, lanes 2 and 3 give half 1. The slot's x decides this, not the way
    // the car faces.
    mMajorLineIndex = mLineIndex < LaneCount / 2 ? 0 : 1;
    road.VehiclesOnHalf(mMajorLineIndex).insert(mID);
    mCurrentRoad = road;
    Owner().SetRotation(inverse ? AboutTurn : NoRotation);
    SetIsInverse(inverse);
    Owner().SetPosition(slot);
    mCurrentPosition = slot;
}

void AIVehicle::SetLineIndex(int line) {
    mLineIndex = mTargetLineIndex = line;
    mTargetLinePosition = Config::Game::Lines[size_t(line)] + Random::Range(-LineScatter, LineScatter);
}

void AIVehicle::SetIsInverse(bool inverse) {
    mIsInverse = inverse;
    Show(FrontOvertakeColliderTransform, !inverse);
    Show(BackOvertakeColliderTransform, inverse);
    // The shadow must fall to the same side of the world whichever way the car faces.
    if (ShadowPlane && ShadowPlane->LocalPosition().x * Direction() < 0) {
        // After one mirroring the product above is positive, so another call with the same facing
        // changes nothing.
        constexpr Vec3 Mirror{-1, 1, 1};
        ShadowPlane->SetLocalPosition(ShadowPlane->LocalPosition() * Mirror);
        ShadowPlane->SetLocalScale(ShadowPlane->LocalScale() * Mirror);
    }
    InitSpeed();
}

void AIVehicle::Advance(float dT) { Shift(Direction() * mCurrentSpeed * dT); }

void AIVehicle::Shift(float distance) {
    mCurrentPosition = Owner().Position() + Axis::Forward * distance;
    Owner().SetPosition(mCurrentPosition);
}

void AIVehicle::UpdateNearness() {
    mCurrentPosition = Owner().Position();
    const VehicleManager* manager = mManager.Get();
    const Object* camera = mMainCameraTransform.Get();
    const float z = mCurrentPosition.z;
    // Without a manager or a camera the car counts as near, and so keeps its wheels and shadow.
    mCloseToPlayerVehicle = true;
    if (manager && camera) {
        // Negative while the car is ahead of the camera. With a front limit of 200 and a back
        // limit of 30, a car 150 m ahead gives -150 and is near; one 40 m behind is not.
        const float behindCamera = camera->Position().z - z;
        mCloseToPlayerVehicle =
            behindCamera >= -manager->ClosePlayerVehicleFront_() && behindCamera <= manager->ClosePlayerVehicleBack_();
    }
    if (const Object* player = manager ? manager->PlayerVehicle() : nullptr) {
        // Positive while the player is further along the road. At 1 m both flags below are true,
        // at 3 m only the first.
        mDistanceToPlayerVehicle = player->Position().z - z;
        mBehindOfPlayerVehicle = mDistanceToPlayerVehicle > -LevelMargin;
        mFrontOfPlayerVehicle = mDistanceToPlayerVehicle < LevelMargin;
    }
    ShowNearParts(mCloseToPlayerVehicle);
}

void AIVehicle::ShowNearParts(bool show) {
    // Returns unless the state changes, so the parts are not switched again in every tick.
    if (std::exchange(mShowsNearParts, show) == show) {
        return;
    }
    for (const Ref<Object>& wheels : Wheels) {
        Show(wheels, show);
    }
    Show(ShadowPlane, show);
    Horn.SetNear(show);
}

// Settles gas, brake and steering; the car itself moves in TickMove. Nearness and the obstacle
// ahead are brought up to date first, because the behaviour that follows depends on them. A crash
// takes precedence over normal driving.
void AIVehicle::Tick(float dT) {
    mDt = dT;
    mTotalTime += dT;
    UpdateNearness();
    mMaxObstacleCheckDistance = mIsInverse ? OncomingSight : ForwardSight;
    FrontObsticleData(mMaxObstacleCheckDistance, dT);
    mEngagedMode = false;
    if (!CrashBehaivour(dT)) {
        Drive(dT);
    }
    if (!mLateralCollision && !mIsMultiplayer) {
        SteerControl(dT);
    }
    IsEngaged(dT);
    UnflicerBrake(dT);
    FlashorBehaviour(dT);
    Horna(Time::Delta());
    BackLightController->SetBrakeLights(mBrakeUnflickered > BrakeLightThreshold);
    CountDownContacts(dT);
}

void AIVehicle::Drive(float dT) {
    // The branches stand in order of precedence: a contact from behind, a brake from outside, an
    // obstacle, and only then free driving.
    if (mBackCollisionTimer > 0) {
        mCurrentLateralSpeed = 0;
        mBrake = 1;
        mBackCollisionTimer -= dT;
    } else if (mExternalBraked) {
        // Accelerate takes its deceleration from mBrakeUnflickered and uses mBrake only to see
        // whether the car is braking, so both are set.
        mBrake = mBrakeUnflickered = HardBrake;
    } else if (!ObstacleBehaivour(dT)) {
        FollowBehaivour();
        if (!mChangingLine && !mIsMultiplayer) {
            UpdateTargetSpeed(dT);
        }
    }
}

void AIVehicle::PauseTick(float dT) {
    UpdateNearness();
    Horna(dT);
    mTotalTime += dT;
}

void AIVehicle::TickMove(float dT) {
    if (!GameSpeed::IsHeld()) {
        Move(dT);
        UpdateWheelTransforms(dT);
    }
}

void AIVehicle::Move(float dT) {
    // A car that is head to head or braked from outside is left out, as the clamp would lift it
    // back to LimitMinSpeed in every step and it could not stop.
    if (!mHeadToHead && !mExternalBraked) {
        mCurrentSpeed = Math::Clamp(mCurrentSpeed, LimitMinSpeed, TopSpeed);
    }
    // An engaged car covers ground at its present speed; gas and brake do not act on it.
    const float advance = mIsEngagaed ? mCurrentSpeed * dT : Accelerate(dT);
    Object& object = Owner();
    mCurrentVelocity = object.Rotation() * Vec3{mCurrentLateralSpeed, 0, mCurrentSpeed};
    // The step is in the car's own axes, so an oncoming car with a positive speed moves towards
    // -z.
    object.SetPosition(object.Position() + object.Rotation() * Vec3{mCurrentLateralSpeed * dT, 0, advance});

    if (Object* body = RotationTransform.Get()) {
        // A lateral speed of 1.5 m/s turns the body by 3 degrees, and from 2.25 m/s on it stays at
        // MaxYaw. Only the body's child object turns, so the direction of travel is not affected.
        const Quat wanted = Math::AroundAxis(Math::Clamp(2 * mCurrentLateralSpeed, -MaxYaw, MaxYaw), Axis::Up);
        body->SetLocalRotation(Math::Slerp(body->LocalRotation(), wanted, 2 * dT));
    }
}

// Changes the speed and returns the metres covered in this step, in the car's own direction.
float AIVehicle::Accelerate(float dT) {
    const bool isBraking = mBrake > 0;
    mCurrentAcceleration =
        (isBraking ? -FullBrakeDeceleration * mBrakeUnflickered : (mGas - IdleGas) / 1.5f) / Time::Scale();
    const float before = mCurrentSpeed;
    mCurrentSpeed += mCurrentAcceleration * dT;
    if (mCurrentSpeed < 0 && mCurrentAcceleration < 0) {
        // It comes to rest within this step, and must not roll backwards.
        mCurrentSpeed = 0;
        // The stopping distance, v²/2a. From 1 m/s at -10 m/s² that is 0.05 m, however much longer
        // the step lasts.
        return before * before / (-2 * mCurrentAcceleration);
    }
    // Uses the speed from before the step: 20 m/s at 2 m/s² over 0.1 s gives 2.01 m.
    return before * dT + mCurrentAcceleration * dT * dT / 2;
}

void AIVehicle::UpdateWheelTransforms(float dT) {
    if (!mCloseToPlayerVehicle || Wheels.empty()) {
        return;
    }
    // Wrapping keeps the angle small, so that a float does not lose precision on a long drive. At
    // 20 m/s a step of 0.02 s adds 28 degrees.
    mFrontWheelRotation = Math::Wrap(mFrontWheelRotation + mCurrentSpeed * WheelDegreesPerMetre * dT, 360);
    const Quat turn = Math::AroundAxis(mFrontWheelRotation, Axis::Right);
    for (const Ref<Object>& wheels : Wheels) {
        wheels->SetLocalRotation(turn);
    }
}

float AIVehicle::GetRotationAngle() const { return RotationTransform ? RotationTransform->LocalEuler().y : 0; }

void AIVehicle::OpenLamps(bool open) { BackLightController->OpenLamps(open); }

bool AIVehicle::LampState() const { return BackLightController->LampState(); }

} // namespace vx
