// A race scene with its road and traffic running, and a bare object in place of the player's car.
#pragma once

#include "content/scenes/RaceWorld.h"
#include "contracts/RaceClock.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Templates.h"
#include "foundation/config/Game.h"
#include "foundation/timers/GameSpeed.h"
#include "player/GameScenario.h"
#include "support/EngineTest.h"
#include "world/road/RoadManager.h"
#include "world/traffic/AIVehicle.h"
#include "world/traffic/VehicleManager.h"

namespace vx {

class WorldTest : public EngineTest {
protected:
    using Mode = GameScenario::EModeType;
    using Way = GameScenario::EWayType;
    using Hour = GameScenario::ETimeOfDayType;

    struct Race {
        std::string Scene = "Highway";
        Mode ModeType = Mode::eFREE;
        Way WayType = Way::eONE_WAY;
        Hour TimeOfDay = Hour::eMORNING;
        float Density = 0;
    };

    /// Loads the scene and the traffic. The road is not started yet.
    void Load(const Race& race) {
        GameScenario& scenario = GameScenario::Instance();
        scenario.SetModeType(race.ModeType);
        scenario.SetWayType(race.WayType);
        scenario.SetTimeOfDayType(race.TimeOfDay);
        scenario.SetTrafficDensity(race.Density);
        // Once for the engine, as the game does, so that a second race in a test is a second race of the run.
        if (!Templates::Exists("PlayCamera")) {
            AddRaceWorldTemplates();
        }
        const std::string name = "Race" + std::to_string(++mLoads);
        Scenes::Add(name, [this, race] { Road = BuildRaceWorld(race.Scene).Get<RoadManager>(); });
        LoadScene(name);
        Traffic = Road->Owner().Get<VehicleManager>();
        Player = Object::Create("Player");
        bool isLoaded = false;
        Traffic->LoadAIVehicles([&isLoaded] { isLoaded = true; });
        ASSERT_TRUE(StepUntil([&isLoaded] { return isLoaded; }));
        Traffic->Init(*Player, nullptr, nullptr);
        Road->OnRoadCreatedEvent.Subscribe(Traffic.Get(), &VehicleManager::OnRoadCreated);
        GameSpeed::Play(Config::Game::TimeScale);
        Driven = 0;
        mShifts = race.ModeType != Mode::eMULTIPLAYER;
    }

    void Start(const Race& race, int startIndex = 1) {
        Load(race);
        Road->Init(race.Scene, *Player, startIndex);
    }

    /// One frame at that many m/s, with the camera on the player and the world's shift as in a race.
    void Drive(float speed) {
        constexpr float Shift = -400;
        RaceClock::DeltaTime = FrameSeconds * Time::Scale();
        const float step = speed * RaceClock::DeltaTime;
        Driven += step;
        Vec3 position = Player->Position() + Axis::Forward * step;
        if (mShifts && position.z > 200) {
            position.z += Shift;
            Road->ShiftRoads(Shift);
            Traffic->ShiftVehicles(Shift);
        }
        Player->SetPosition(position);
        Camera::Main()->Owner().SetPosition(position);
        Step();
    }

    void DriveFor(float seconds, float speed) {
        for (int frame = 0; frame < int(seconds / FrameSeconds); ++frame) {
            Drive(speed);
        }
    }

    Ref<RoadManager> Road;
    Ref<VehicleManager> Traffic;
    Ref<Object> Player;
    double Driven = 0; ///< Metres.

private:
    int mLoads = 0;
    bool mShifts = true;
};

} // namespace vx
