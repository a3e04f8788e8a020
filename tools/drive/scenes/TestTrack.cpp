/*
 * Puts a drivable car on a race's road among traffic and keeps it going for as long as the scene
 * lasts. OnFirstFrame creates the car and asks for the traffic's vehicles, and Start, called when
 * they are loaded, connects road, traffic, camera and input. RaceClock::Initialized is the gate
 * between the two halves: OnUpdate does nothing until Start has set it.
 */
#include "drive/scenes/TestTrack.h"

#include "contracts/IVehicleSetupInterface.h"
#include "contracts/RaceClock.h"
#include "contracts/VehiclePerformanceData.h"
#include "engine/scene/Templates.h"
#include "foundation/config/Game.h"
#include "foundation/timers/GameSpeed.h"
#include "player/GameScenario.h"
#include "player/PlayerData.h"
#include "player/VehicleInfo.h"
#include "vehicle/CameraViews.h"
#include "vehicle/car/PlayerVehicleController.h"
#include "vehicle/input/IOManager.h"
#include "vehicle/parts/SkidmarkManager.h"
#include "world/camera/CameraController.h"
#include "world/environment/EnvManager.h"
#include "world/road/RoadManager.h"
#include "world/traffic/VehicleManager.h"

namespace vx::Drive {

void TestTrack::OnFirstFrame() {
    mRoad = Owner().Get<RoadManager>();
    mTraffic = Owner().Get<VehicleManager>();
    mCamera = Scenes::FindComponent<CameraController>();
    EnvManager::Instance().SetAudioState(true);
    const std::string& key = GameScenario::Instance().Vehicle();
    mCar = Templates::Instantiate(key, Axis::Right * Config::Game::Lines[2]).Get<PlayerVehicleController>();
    // The set-up is loaded before the shared performance data is made from the car's simulation.
    // The key must name both a template and an entry among the vehicles.
    mCar->VehicleSetup().Load(*VehicleInfo::GetVehicleInfoByName(key));
    Config::Game::PlayerVehiclePerformancedata =
        std::make_shared<VehiclePerformanceData>(mCar->PerformanceSimulation());
    mTraffic->LoadAIVehicles([this] { Start(); });
}

void TestTrack::Start() {
    const PlayerData& player = PlayerData::Instance();
    PlayerVehicleController& car = *mCar;
    GameSpeed::Play(Config::Game::TimeScale);
    mTraffic->Init(car.Owner(), &car, nullptr);
    // Before the road's Init, so that no new road goes unnoticed by the traffic.
    mRoad->OnRoadCreatedEvent.Subscribe(mTraffic.Get(), &VehicleManager::OnRoadCreated);
    mRoad->Init(mSceneName, car.Owner(), 0);
    mCamera->Init(car.TopCamRefPos.Get(), car.DriverPos.Get(), car.HoodPos.Get(), car.BackPos.Get(), &car);
    ApplyView();

    car.SetAutomaticTransmission(player.AutomaticTransmission.Get());
    // The event also reports knocks that are no crash; those leave the car running.
    car.OnCrashEvent.Subscribe(this, [this](Vec3, bool crashed) {
        if (crashed) {
            StartRoutine(RecoverFromCrash());
        }
    });
    car.InitVehicle(true);
    car.StartRace();
    IOManager::Instance().Init(*this, car, player.ControllerSensitivity.Get(), player.ControllerMode.Get());
    IOManager::Instance().SetInputsEnabled(true);
    RaceClock::Initialized = true;
}

void TestTrack::OnUpdate() {
    if (!RaceClock::Initialized) {
        return;
    }
    RaceClock::DeltaTime = Time::Delta();
    // A car at 201 goes back to -199, and everything that is placed relative to it has to follow
    // in the same frame, skid marks included.
    if (constexpr float Shift = -400; mCar->Owner().Position().z > -Shift / 2) {
        mRoad->ShiftRoads(Shift);
        mTraffic->ShiftVehicles(Shift);
        mCar->SetDeltaTransform(Axis::Forward * Shift);
        SkidmarkManager::Instance().ShiftSkidMarks(Shift);
        mCamera->Shift(Shift);
    }
    mCamera->SetCameraFollowData(mCar->GetCameraFollowData());
}

// The flag is static and outlives the track. Left set, it would let the next track's OnUpdate run
// before its car exists.
void TestTrack::OnDestroy() { RaceClock::Initialized = false; }

void TestTrack::ChangeCamera() {
    Saved<int>& view = PlayerData::Instance().CameraMode;
    // Steps through 1 to Hood and round again: were Hood 3, a view of 2 would give 3, and 3 would
    // give 1.
    view.Set(view.Get() % CameraViews::Hood + 1);
    ApplyView();
}

// Camera, traffic and car must all be told the same view. The parts shown follow from it: hood,
// interior, or the exterior for any other.
void TestTrack::ApplyView() {
    const int view = PlayerData::Instance().CameraMode.Get();
    mCamera->SetCameraMode(CameraController::ECameraMode(view));
    mTraffic->SetCameraMode(view);
    mCar->SetCameraMode(view);
    const EPartsView outside = view == CameraViews::Hood ? EPartsView::eHood : EPartsView::eExterior;
    mCar->SetPartsEnabledState(view == CameraViews::Inside ? EPartsView::eInterior : outside);
}

Routine TestTrack::RecoverFromCrash() {
    ++mCrashes;
    co_await RealSeconds{1.5f};
    // The traffic around the car is cleared before the car starts again, so that it does not set
    // off into what it has just hit.
    mTraffic->DeleteVehicles(mCar->Owner().Position(), {0, 1, 2, 3}, 100, 15);
    mCar->InitVehicle(true);
    mCar->StartRace();
}

} // namespace vx::Drive
