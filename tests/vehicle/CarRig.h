// A race car on an empty, endless road, driven through the input manager, with traffic cars placed by hand.
#pragma once

#include "content/scenes/TrafficTemplates.h"
#include "content/vehicles/CarTemplates.h"
#include "contracts/IGameManagerInterface.h"
#include "contracts/RaceClock.h"
#include "engine/core/Time.h"
#include "engine/scene/Templates.h"
#include "foundation/config/Game.h"
#include "foundation/timers/GameSpeed.h"
#include "player/GameScenario.h"
#include "player/VehicleInfo.h"
#include "support/EngineTest.h"
#include "vehicle/car/PlayerVehicleController.h"
#include "vehicle/input/IOManager.h"
#include "vehicle/setup/PlayerVehicleSetup.h"
#include "world/environment/EnvManager.h"
#include "world/traffic/VehicleManager.h"

namespace vx {

// Fixture in two stages: SetUp opens the road before a test body runs, and the test calls
// StartRace itself, so Car and Game are empty until then. OpenRoad stands on its own because a
// test that restarts the engine has to call it again before StartRace.
class CarRig : public EngineTest {
protected:
    /// As much of the race manager as the input manager asks for.
    struct Race final : Component, IGameManagerInterface {
        int CameraChanges = 0;

        void ChangeCamera() override { ++CameraChanges; }
        bool IsInitialRace() const override { return false; }
        float RemainingRaceTime() const override { return 0; }
        float RaceTime() const override { return 0; }
        int RaceMode() const override { return 0; }
        int Score() const override { return 0; }
        int OvertakeCombo() const override { return 0; }
    };

    void SetUp() override { OpenRoad(); }

    void OpenRoad() {
        for (const char* name : {"Entrence", "Menu", "City"}) {
            if (!Scenes::Exists(name)) {
                Scenes::Add(name, [] {});
            }
        }
        AddCarTemplates();
        AddTrafficTemplates();
        LoadScene("City");
        GameScenario::Instance().SetModeType(GameScenario::EModeType::eTIME);
        EnvManager::Instance().SetAudioState(true);
        GameSpeed::Play(Config::Game::TimeScale);
        // The race clock is set by hand here and keeps the length of one frame in scaled game time
        // until a test changes it.
        RaceClock::DeltaTime = FrameSeconds * Config::Game::TimeScale;
    }

    static PlayerVehicleController& MakeCar(const std::string& key) {
        // The key has to name a template and a VehicleInfo entry alike, as both results are
        // dereferenced here. The car starts in the lane at Lines[2], at z = 0.
        auto& car = *Templates::Instantiate(key, Axis::Right * Config::Game::Lines[2]).Get<PlayerVehicleController>();
        car.VehicleSetup().Load(*VehicleInfo::GetVehicleInfoByName(key));
        return car;
    }

    /// Rolling at 40 km/h, with the automatic gearbox and the input enabled.
    void StartRace(const std::string& key = "HondaS2000", int controllerMode = 4) {
        Car = MakeCar(key);
        Game = Object::Create("Race").Add<Race>();
        Step();
        Car->SetAutomaticTransmission(true);
        Car->InitVehicle(true);
        Car->StartRace();
        // The input manager is bound after the car has started and switched on before the last
        // frame, so keys work as soon as StartRace returns.
        IOManager::Instance().Init(*Game, *Car, 0.5f, controllerMode);
        IOManager::Instance().SetInputsEnabled(true);
        RaceClock::Initialized = true;
        Step();
    }

    void Hold(Key key, bool down = true) { Send(KeyEvent{key, down}); }
    // One frame runs with the key down and another with it up, so two taps in a row are two
    // separate presses and not one long one.
    void Tap(Key key) {
        Hold(key);
        Step();
        Hold(key, false);
        Step();
    }
    float X() const { return Car->Owner().Position().x; }

    Ref<PlayerVehicleController> Car;
    Ref<Race> Game;
};

} // namespace vx
