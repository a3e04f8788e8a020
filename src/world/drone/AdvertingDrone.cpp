/*
 * Flies a drone beside the player's car, either at a waiting point or, while Show is set, in front
 * of the current camera view. Each update first asks MayFly, which also finds the car, then picks
 * a target, steers towards it and tilts the pivot. Motion is integrated from the velocity and
 * acceleration kept from the last frame, on the race clock's time. When MayFly refuses, the drone
 * stays where it is.
 */
#include "world/drone/AdvertingDrone.h"

#include "contracts/IGameManagerInterface.h"
#include "contracts/IVehicleControlInterface.h"
#include "contracts/IVehicleInterface.h"
#include "contracts/RaceClock.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Scenes.h"
#include "foundation/config/Game.h"
#include "player/PlayerData.h"
#include "player/RemoteConfig.h"
#include "world/camera/CameraController.h"
#include "world/traffic/VehicleManager.h"

namespace vx {
namespace {

using ECameraMode = CameraController::ECameraMode;

constexpr Vec3 ParkingPosition{1000, 1000, 1000};
constexpr float WaitingRadius = 10;
constexpr float ChoiceSeconds = 2;
constexpr float MaxView = 150;
constexpr float TopViewPitch = 25;
constexpr float PivotDegreesPerSecond = 50;

// Shortens without turning: (3, 4, 0) limited to 2.5 becomes (1.5, 2, 0). A zero vector skips the
// division as long as the limit is not negative.
Vec3 Limited(Vec3 vector, float most) {
    const float length = glm::length(vector);
    return length > most ? vector * (most / length) : vector;
}

} // namespace

void AdvertingDrone::OnFirstFrame() { Owner().SetPosition(ParkingPosition); }

void AdvertingDrone::Shift(float distance) { Owner().SetPosition(Owner().Position() + Owner().Forward() * distance); }

bool AdvertingDrone::MayFly() {
    if (!RaceClock::Initialized || !RemoteConfig::Instance().AdvertingDroneEnabled() ||
        !PlayerData::Instance().AdsEnabled.Get()) {
        return false;
    }
    // The race is looked up only together with the car, and without one the drone may still fly.
    if (!mCar) {
        mCar = dynamic_cast<IVehicleInterface*>(VehicleManager::PlayerVehicleInterface());
        mRace = mCar ? Scenes::FindComponent<IGameManagerInterface>() : nullptr;
    }
    return mCar && !(mRace && mRace->IsInitialRace());
}

void AdvertingDrone::OnUpdate() {
    if (MayFly()) {
        // Comparing the two flips Show on the frame when the key goes down and leaves it alone
        // otherwise. Presses while the drone may not fly are not seen.
        Show = Show != Input::WentDown(Key::eB);
        Follow(*mCar, RaceClock::DeltaTime);
    }
}

// Returns the member's own address, by which Follow recognises the top view. Null sends the drone
// to its waiting point.
const Vec3* AdvertingDrone::ShowingOffset(int cameraMode) const {
    switch (ECameraMode(cameraMode)) {
    case ECameraMode::VirerirAzazo: return &TopCamFlyingPosition;
    case ECameraMode::Outside: return &OutsideCamFlyingPosition;
    case ECameraMode::Inside: return &InsideCamFlyingPosition;
    case ECameraMode::Hood: return &HoodeCamFlyingPosition;
    default: return nullptr;
    }
}

void AdvertingDrone::Follow(const IVehicleInterface& car, float dT) {
    const Vec3 waitingPoint = car.DirtyPosition() + DefaultFlyingPosition;
    const Vec3* offset = Show ? ShowingOffset(PlayerData::Instance().CameraMode.Get()) : nullptr;
    Vec3 target = waitingPoint;
    if (offset) {
        const float z = car.DirtyPosition().z + offset->z;
        target = {GetFarObsticlePosition(offset->y, z, dT), z};
    }
    Steer(target, car, dT);
    TurnPivot(offset == &TopCamFlyingPosition ? TopViewPitch : 0, dT);
    mIsFar = glm::distance(Owner().Position(), waitingPoint) < WaitingRadius;
}

// The place with the longest clear view ahead; of equal ones, the last.
Vec2 AdvertingDrone::GetFarObsticlePosition(float height, float z, float dT) {
    // The choice holds for two seconds, which keeps the drone from flitting between lanes. The
    // time runs only while an offset is in use.
    mSecondsToNextChoice -= dT;
    if (mSecondsToNextChoice >= 0) {
        return mLastPos;
    }
    mSecondsToNextChoice = ChoiceSeconds;
    const auto& lines = Config::Game::Lines;
    float longest = 0;
    for (const Vec2& place :
         {Vec2{lines[1], Height}, {lines[0], height}, {lines[1], height}, {lines[2], height}, {lines[3], height}}) {
        const RayHit hit = Physics::Raycast({place, z}, Axis::Forward, MaxView);
        // A ray that hits nothing counts as the full 150 m, so several clear lanes tie.
        const float view = hit ? hit.Distance : MaxView;
        // The small tolerance lets views that differ only by rounding count as equal. Views of
        // 150, 80, 150, 60 and 40 choose the third place.
        if (view >= longest * (1 - 0.000001f)) {
            longest = view;
            mLastPos = place;
        }
    }
    return mLastPos;
}

void AdvertingDrone::Steer(Vec3 target, const IVehicleInterface& car, float dT) {
    Object& drone = Owner();
    // Three errors are weighed together: the position pulls the drone to its target, while the
    // car's speed and acceleration make it keep pace instead of trailing behind.
    const Vec3 wanted = PositionCnt * (target - drone.Position()) +
                        SpeedCnt * (Axis::Forward * car.CurrentSpeedMs() - mCurrentVelocity) +
                        AcclerationCnt * (Axis::Forward * car.CurrentAcc() - mCurrentAcceleration);
    // The limited value is stored, so the next frame compares the car with the acceleration that
    // was really applied.
    mCurrentAcceleration = Limited(wanted, MaxAcceleration);
    mCurrentVelocity = Limited(mCurrentVelocity + mCurrentAcceleration * dT, MaxSpeed);
    drone.SetPosition(drone.Position() +
                      drone.Rotation() * (mCurrentVelocity * dT + mCurrentAcceleration * (dT * dT / 2)));
}

void AdvertingDrone::TurnPivot(float pitch, float dT) const {
    const Quat target = Math::AroundAxis(pitch, Axis::Right);
    // A quaternion and its negative are the same rotation, so the sign is dropped to measure the
    // shorter way round.
    const float alignment = std::abs(glm::dot(Pivot->Rotation(), target));
    // The dot product is the cosine of half the angle. Near 1 the angle is taken as zero, because
    // rounding above 1 would make acos fail and a zero angle would be divided by below.
    const float degrees = alignment > 0.999999f ? 0 : 2 * std::acos(alignment) * RadiansToDegrees;
    // With 25 degrees to go, a frame of 0.02 s turns 1 degree, a share of 0.04.
    Pivot->SetLocalRotation(
        degrees == 0 ? target : Math::Slerp(Pivot->Rotation(), target, PivotDegreesPerSecond * dT / degrees));
}

} // namespace vx
