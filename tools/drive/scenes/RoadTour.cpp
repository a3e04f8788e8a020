/*
 * Rolls a still car model down a road that never runs out, with the traffic and the cameras kept
 * around it. OnFirstFrame builds the car and asks for the traffic's vehicles; Start runs once they
 * are loaded, ties road and traffic together and opens the gate that OnUpdate waits at. From then
 * on each update picks a lane, moves the car, pulls the world back if need be and last places the
 * free eye.
 */
#include "drive/scenes/RoadTour.h"

#include "content/models/CarModel.h"
#include "contracts/RaceClock.h"
#include "engine/physics/Physics.h"
#include "foundation/config/Game.h"
#include "foundation/config/Layers.h"
#include "foundation/timers/GameSpeed.h"
#include "player/PlayerData.h"
#include "world/RaceRules.h"
#include "world/environment/TimeOfDayManager.h"
#include "world/road/RoadManager.h"
#include "world/traffic/VehicleManager.h"

namespace vx::Drive {
namespace {

using ECameraMode = CameraController::ECameraMode;

constexpr const char* CarKey = "AudiR8";
constexpr float ShiftAtZ = 200;
constexpr float WorldShift = -400;
constexpr float LateralSpeed = 7;
constexpr float FieldOfView = 64; // What the player's car asks for at cruising speed.

// The ray starts 20 behind z, so a vehicle alongside shortens it too. One whose tail is 30 ahead
// gives 50, and an empty lane gives 90.
float FreeRoad(int lane, float z) {
    constexpr float Sight = 90;
    const RayHit hit = Physics::Raycast({Config::Game::Lines[size_t(lane)], 0.5f, z - 20}, Axis::Forward, Sight,
                                        Config::Layers::AIVehicleLayerMask());
    return hit ? hit.Distance : Sight;
}

} // namespace

void RoadTour::OnFirstFrame() {
    // The lighting has taken its set by now, and from here on is free to blend in tunnels.
    TimeOfDayManager::Instance().UseTimeOfDay = false;
    GameSpeed::Play(Config::Game::TimeScale);
    mRoad = Owner().Get<RoadManager>();
    mTraffic = Owner().Get<VehicleManager>();
    mCamera = Scenes::FindComponent<CameraController>();
    BuildCar();
    mTraffic->LoadAIVehicles([this] { Start(); });
}

void RoadTour::BuildCar() {
    mCar = Object::Create("Ghost");
    mCar->SetPosition({Config::Game::Lines[size_t(mLane)], 0, 0});
    const CarModel& model = CarModel::Get(CarKey);
    model.AddStill(mCar->AddChild("Model"));
    // High up, where the tunnels' zones notice it and the traffic's rays do not.
    Object& marker = mCar->AddChild("Marker", {0, 3, 0});
    marker.SetLayer(Config::Layers::PlayerVehicleLayer());
    marker.Add<BoxCollider>();
    mCamera->Init(mCar.Get(), &mCar->AddChild("Driver", model.Layout().DriverEye),
                  &mCar->AddChild("Hood", model.Layout().BonnetEye), &mCar->AddChild("Back", {0, 1, 0}), nullptr);
    mCamera->SetCameraFollowData({.Back = {.CameraFOV = FieldOfView}, .Inside = {.CameraFOV = FieldOfView}});
    // Comes last, as it needs the camera set up and the "Model" child in place.
    SetView(ECameraMode::Outside);
}

void RoadTour::Start() {
    mTraffic->Init(*mCar, nullptr, nullptr);
    // Subscribed before Init, so that the traffic misses no road that is created from there on.
    mRoad->OnRoadCreatedEvent.Subscribe(mTraffic.Get(), &VehicleManager::OnRoadCreated);
    mRoad->Init(SceneName, *mCar, StartIndex);
    mIsRolling = true;
}

void RoadTour::SetView(ECameraMode view) {
    FreeEye.reset();
    mCamera->SetCameraMode(view);
    mTraffic->SetCameraMode(int(view));
    PlayerData::Instance().CameraMode.Set(int(view));
    mCar->Child("Model")->SetActive(view != ECameraMode::Inside && view != ECameraMode::Hood);
}

void RoadTour::OnUpdate() {
    if (!mIsRolling) {
        return;
    }
    RaceClock::DeltaTime = Time::Delta();
    PickLane();
    Vec3 position = mCar->Position();
    position.x =
        X.value_or(Math::MoveTowards(position.x, Config::Game::Lines[size_t(mLane)], LateralSpeed * Time::Delta()));
    position.z += Speed * Time::Delta();
    // Kept apart from z, which falls back by 400 with each shift.
    mDistance += Speed * Time::Delta();
    mCar->SetPosition(position);
    if (position.z > ShiftAtZ) {
        ShiftWorld();
    }
    // After the shift, so that the eye uses the car's new z. Its x and y stay put while the car
    // changes lanes.
    if (FreeEye) {
        mCamera->SetCameraMode(ECameraMode::Nothing);
        mCamera->Owner().SetPosition(FreeEye->Position + Axis::Forward * mCar->Position().z);
        mCamera->Owner().SetEuler(FreeEye->Angles);
    }
}

// Only a strictly longer view wins, so on an empty road the car keeps its lane. Both neighbours
// are fixed before the loop: from lane 2, the car may take 1 and then still prefer 3.
void RoadTour::PickLane() {
    const float z = mCar->Position().z;
    for (const int lane : {mLane - 1, mLane + 1}) {
        const bool isOpen = lane >= (RaceRules::IsTwoWay() ? LaneCount / 2 : 0) && lane < LaneCount;
        if (isOpen && FreeRoad(lane, z) > FreeRoad(mLane, z)) {
            mLane = lane;
        }
    }
}

// All four move by the same amount in the same frame, or they would come apart. A car at 201 lands
// at -199.
void RoadTour::ShiftWorld() {
    mRoad->ShiftRoads(WorldShift);
    mTraffic->ShiftVehicles(WorldShift);
    mCar->SetPosition(mCar->Position() + Axis::Forward * WorldShift);
    mCamera->Shift(WorldShift);
}

} // namespace vx::Drive
