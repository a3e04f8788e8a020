/*
 * Registers a builder for each race scene under its name; the world, the race managers and the HUD
 * are made only when that builder runs.
 */
#include "content/scenes/RaceScenes.h"

#include "content/scenes/RaceWorld.h"
#include "content/screens/hud/RaceHud.h"
#include "engine/scene/Scenes.h"
#include "foundation/config/GameUtils.h"
#include "game/race/CarrierModeManager.h"
#include "game/race/GameManager.h"
#include "game/race/RaceClockWriter.h"
#include "multiplayer/MultiplayerModeManager.h"

namespace vx {

namespace {

void BuildRace(const char* name) {
    // The managers below join the object that already carries the RoadManager and the
    // VehicleManager.
    Object& managers = BuildRaceWorld(name);
    managers.Add<CarrierModeManager>();
    managers.Add<MultiplayerModeManager>();
    managers.Add<GameManager>();
    managers.Add<RaceClockWriter>();
    screens::BuildRaceHud();
}

} // namespace

void AddRaceScenes() {
    using namespace Config::GameUtils::SceneNames;
    AddRaceWorldTemplates();
    for (const char* name : {City, Highway, Desert, CityNight, HighwayNight, DesertNight}) {
        // Captures the pointer by value, since the loop variable is gone by the time the builder
        // runs.
        Scenes::Add(name, [name] { BuildRace(name); });
    }
}

} // namespace vx
