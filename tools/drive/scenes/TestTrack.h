// A race's road, traffic and car with no race: no countdown, clock, score or HUD, and a crash only restarts the car.
#pragma once

#include "contracts/IGameManagerInterface.h"
#include "engine/scene/Component.h"

#include <string>

namespace vx {

class CameraController;
class PlayerVehicleController;
class RoadManager;
class VehicleManager;

namespace Drive {

/// It lies beside the managers of the road and the traffic, and drives the car that the GameScenario names.
class TestTrack final : public Component, public IGameManagerInterface {
public:
    /// After the car has moved, and before the road and the traffic.
    static constexpr int Order = 8;

    explicit TestTrack(std::string sceneName) : mSceneName(std::move(sceneName)) {}

    int Crashes() const { return mCrashes; }

    void ChangeCamera() override;
    bool IsInitialRace() const override { return false; }
    float RemainingRaceTime() const override { return 0; }
    float RaceTime() const override { return 0; }
    int RaceMode() const override { return 0; }
    int Score() const override { return 0; }
    int OvertakeCombo() const override { return 0; }

    void OnFirstFrame() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    void Start();
    void ApplyView();
    Routine RecoverFromCrash();

    std::string mSceneName;
    Ref<RoadManager> mRoad;
    Ref<VehicleManager> mTraffic;
    Ref<CameraController> mCamera;
    Ref<PlayerVehicleController> mCar;
    int mCrashes = 0;
};

} // namespace Drive
} // namespace vx
