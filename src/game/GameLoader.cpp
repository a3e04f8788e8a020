/*
 * Starts the loads of the race and menu scenes, and fills in the scenario for the next race. A
 * race load must pass two guards, the loading flag and a timer; it then writes the scenario,
 * empties the garage and starts the LoadScene routine, which clears the flag once the engine
 * reports the scene as done. Menu loads have a latch of their own, which an accepted race load
 * opens again.
 */
#include "game/GameLoader.h"

#include "contracts/IGarageCars.h"
#include "engine/core/Log.h"
#include "foundation/AddressebleAssetManager.h"
#include "foundation/QIVUtils.h"
#include "foundation/config/GameUtils.h"
#include "foundation/config/Menu.h"
#include "player/CarrierInfo.h"
#include "player/GameScenario.h"
#include "player/PlayerConfig.h"
#include "player/PlayerData.h"
#include "services/ads/QIVAdManager.h"

namespace vx {

namespace {

namespace SceneNames = Config::GameUtils::SceneNames;
using Mode = GameScenario::EModeType;

/// The engine's progress when a scene is ready to be switched in.
constexpr float ReadyProgress = 0.9f;

std::string RaceSceneName() {
    const GameScenario& scenario = GameScenario::Instance();
    return scenario.Level() + (scenario.TimeOfDayType() == GameScenario::ETimeOfDayType::eMIDNIGHT ? "Night" : "");
}

} // namespace

// A second loader destroys its own object, so the first one keeps its flags and timer across scene
// changes.
void GameLoader::OnCreate() {
    if (thisRef) {
        Owner().DestroyNow();
        return;
    }
    thisRef = this;
    Owner().KeepAcrossScenes();
}

bool GameLoader::LoadGame(const Progress& onProgress) {
    if (mIsLoading) {
        Log::Warning("Level is already loading in loadGame");
        return false;
    }
    // The timer can outlast a quick load, so a repeated request just after the scene has opened is
    // refused too.
    if (mPreventDoubleLoadTimerGame.IsRunning()) {
        Log::Warning("mPreventDoubleLoadTimer is running");
        return false;
    }
    mPreventDoubleLoadTimerGame.Start(this);
    // Opens the menu latch, so that one checked LoadMenu can pass after this race.
    mPreventDoubleLoadingMenu = false;
    if (!Config::Game::Ads::ShowBannerInGame()) {
        QIVAdManager::Instance().HideBanner();
    }
    // Must come before RaceSceneName: a career stage sets the level and the time of day from which
    // the name is built.
    ApplyModeSettings();
    ReleaseGarageCars();
    StartRoutine(LoadScene(RaceSceneName(), onProgress));
    return true;
}

void GameLoader::LoadGameAfterTeardown(const Progress& onProgress) {
    // This lifts the time guard alone; LoadGame still refuses while another load is running.
    mPreventDoubleLoadTimerGame.Stop();
    LoadGame(onProgress);
}

void GameLoader::ApplyModeSettings() {
    GameScenario& scenario = GameScenario::Instance();
    switch (scenario.ModeType()) {
    case Mode::eCARRIER: {
        const CarrierInfo& stage = CarrierInfo::Selected();
        scenario.SetTrafficDensity(float(CareerTrafficDensity(stage)));
        scenario.SetWayType(GameScenario::EWayType(stage.WayType));
        scenario.SetTimeOfDayType(GameScenario::ETimeOfDayType(stage.TimeOfDayType));
        scenario.SetLevel(stage.LevelType);
        break;
    }
    case Mode::eINFINITE:
        scenario.SetTrafficDensity(scenario.WayType() == GameScenario::EWayType::eTWO_WAY ? Densities::InfiniteTwoWay
                                                                                          : Densities::InfiniteOneWay);
        break;
    case Mode::eTIME: scenario.SetTrafficDensity(Densities::Time); break;
    default: break; // Free ride and online races have chosen theirs.
    }
}

int GameLoader::CareerTrafficDensity(const CarrierInfo& stage) {
    if (stage.Type == CarrierInfo::ECarrierInfoType::eOvertake) {
        return Densities::CareerOvertakes;
    }
    // One step less after each of these stages.
    constexpr int LastStages[] = {11, 24, 37, 50, 66, 75};
    // Counts the limits that the stage's index has passed. Index 11 has passed none and gets 15;
    // index 30 has passed 11 and 24 and gets 13; from index 76 on, all six are passed and the
    // figure stays at 9.
    return Densities::CareerFirst -
           int(std::ranges::count_if(LastStages, [&stage](int last) { return stage.Index > last; }));
}

void GameLoader::LoadMenu(const Progress& onProgress, bool loadCarrierMenu, bool checkDoubleLoadings) {
    if (checkDoubleLoadings && mIsLoading) {
        Log::Warning("Level is already loading in loadMenu");
        return;
    }
    // The exchange stands first so that an unchecked load sets the latch as well. Checked calls
    // after it are refused until LoadGame clears the latch.
    if (std::exchange(mPreventDoubleLoadingMenu, true) && checkDoubleLoadings) {
        return;
    }
    if (checkDoubleLoadings && Scenes::ActiveName() == SceneNames::Menu) {
        Log::Error("Level is already loaded {}", SceneNames::Menu);
        return;
    }
    Config::Menu::LoadCarrierMenu = loadCarrierMenu;
    StartRoutine(LoadScene(SceneNames::Menu, onProgress));
}

void GameLoader::PrepareMultiplayerRace() {
    GameScenario& scenario = GameScenario::Instance();
    scenario.SetModeType(Mode::eMULTIPLAYER);
    scenario.SetTrafficDensity(Densities::Online);
    scenario.SetWayType(GameScenario::EWayType::eTWO_WAY);
}

void GameLoader::PrepareInvitationRace() {
    PrepareMultiplayerRace();
    GameScenario& scenario = GameScenario::Instance();
    scenario.IsFirstMenuScene = scenario.IsFirstScene = true;
    PlayerData::Instance().TutorialShown.Set(true);
}

void GameLoader::LoadInvitationRace(const Progress& onProgress) {
    PrepareInvitationRace();
    QIVUtils::Log("Deeplink  LoadInvitationRace ");
    // Unchecked, so an invitation that arrives in the menu loads it again, although it is the
    // active scene and the latch is set.
    LoadMenu(onProgress, false, false);
}

bool GameLoader::CanReloadMenuForOrientation() const {
    // A scene without a garage counts as not ready, just like one whose vehicle or assets are
    // still loading.
    const auto* garage = Scenes::FindComponent<IGarageCars>();
    return !mIsLoading && Scenes::ActiveName() == SceneNames::Menu && garage && !garage->IsVehicleLoading() &&
           AddressebleAssetManager::Instance().PendingLoadCount() == 0;
}

bool GameLoader::TryReloadMenu(const Progress& onProgress) {
    if (!CanReloadMenuForOrientation()) {
        return false;
    }
    // The garage is emptied before the load starts, so an exception here ends the attempt with no
    // scene load begun.
    try {
        ReleaseGarageCars();
    } catch (const std::exception& exception) {
        Log::Exception("the reloading of the menu", exception);
        return false;
    }
    Config::Menu::LoadCarrierMenu = false;
    StartRoutine(LoadScene(SceneNames::Menu, onProgress));
    return true;
}

void GameLoader::ReleaseGarageCars() {
    if (auto* garage = Scenes::FindComponent<IGarageCars>()) {
        garage->ReleaseVehicles();
    }
}

// The name and the callback are copies, since the routine outlives the call that started it.
Routine GameLoader::LoadScene(std::string name, Progress onProgress) {
    const auto load = Scenes::Load(name);
    mIsLoading = true;
    while (!load->IsDone) {
        if (onProgress) {
            // Rescaled so that the engine's 0.9 reads as full: 0.45 is passed on as 0.5. There is
            // no further call once the load is done, so the last value need not be 1.
            onProgress(load->Progress / ReadyProgress);
        }
        co_await NextFrame{};
    }
    mIsLoading = false;
}

} // namespace vx
