// The ways out of a race: the same race again, or the menu, each perhaps after an interstitial.
#include "game/race/GameManager.h"

#include "contracts/IVehicleControlInterface.h"
#include "contracts/RaceClock.h"
#include "foundation/AddressebleAssetManager.h"
#include "foundation/config/Multiplayer.h"
#include "game/GameLoader.h"
#include "game/hud/Hud.h"
#include "game/race/CarrierModeManager.h"
#include "game/race/RaceMode.h"
#include "multiplayer/MultiplayerManager.h"
#include "player/PlayerData.h"
#include "vehicle/input/IOManager.h"
#include "world/camera/CameraController.h"
#include "world/road/RoadManager.h"
#include "world/traffic/VehicleManager.h"

namespace vx {

namespace {
// Takes the player out of a race, either into a new one or to the menu. Every way out first claims
// the exit through BeginExit, so two presses or a press and a network event cannot both start a
// load. An interstitial may follow, and its callback leads to LoadGame or LoadMenu. Both end in
// TearDown, which stops the frame work, releases the world and only then hands over to GameLoader.
constexpr float ExitAdDelay = 1.8f;
}

// True for the first caller alone. The flag also keeps the race timer and the back key from acting
// during the exit.
bool GameManager::BeginExit() { return !std::exchange(mIsLeaving, true); }

void GameManager::ReloadGame() {
    if (!BeginExit()) {
        return;
    }
    Config::Game::Multiplayer::ConsecutiveRaceCount += IsOnline() ? 1 : 0;
    // Nitro bought for this race must not carry over into the next.
    GameScenario::Instance().UseNitro = false;
    MayShowInterstitial() ? ShowAdsAndLoadGame() : LoadGame();
}

void GameManager::ReloadGameFromPause() {
    if (!BeginExit()) {
        return;
    }
    GameScenario::Instance().UseNitro = false;
    if (MayShowInterstitial()) {
        ClosePauseMenuThen([this] { ShowAdsAndLoadGame(); });
    } else {
        LoadGame();
    }
}

void GameManager::LoadMainMenu() {
    // Set even if another exit is already under way, as the claim is made only in the overload
    // below.
    PlayerData::Instance().TutorialShown.Set(true);
    LoadMainMenu(false);
}

void GameManager::LoadMainMenu(bool loadCarrierMenu) {
    if (!BeginExit()) {
        return;
    }
    // Comes after BeginExit, so one exit sends it once.
    mAnalytics.SendMenuReturnFunnelEventIfNeeded(mCarrierModeManager->Completed());
    if (IsOnline()) {
        MultiplayerManager::Instance().LeaveRoomAndDisconnect();
    } else if (CurrentMode() == Mode::eFREE) {
        // A free ride has no finish, so leaving it is what completes it, with the distance driven
        // as its result.
        mAnalytics.SendLevelComplete(mVehicleControlInterface->GetDistanceMeters());
    }
    // An offline result screen has had its interstitial already.
    const bool hasHadAd = !IsOnline() && mGameState != EGameState::ePaused;
    const Action afterAd = [this, loadCarrierMenu] { ShowAdsAndLoadMainMenu(loadCarrierMenu); };
    if (hasHadAd || !MayShowInterstitial()) {
        LoadMenu(loadCarrierMenu);
    } else if (IsOnline()) {
        mUIManager->HideGameOverMenu(afterAd);
    } else {
        // Only an offline race left from its pause menu gets this far.
        ClosePauseMenuThen(afterAd);
    }
}

void GameManager::LoadMainMenuImmediate() {
    if (BeginExit()) {
        mAnalytics.SendMenuReturnFunnelEventIfNeeded(mCarrierModeManager->Completed());
        PlayerData::Instance().TutorialShown.Set(true);
        LoadMenu(false);
    }
}

// Resume may have sent the menu on its way already, and a slide that is under way calls nobody else back.
void GameManager::ClosePauseMenuThen(Action then) {
    mUIManager->HidePauseMenu();
    DelayedInvoke(this, HudTiming::MenuTranstitionTime, std::move(then));
}

void GameManager::ShowAdsAndLoadGame() {
    mUIManager->LoadingScene->ShowWidget(0.1f, 0);
    WaitForInterstitial("restartGameInterstitial", ExitAdDelay, [this] { LoadGame(); });
}

void GameManager::ShowAdsAndLoadMainMenu(bool loadCarrierMenu) {
    WaitForInterstitial("gameoverToMenuInterstital", ExitAdDelay,
                        [this, loadCarrierMenu] { LoadMenu(loadCarrierMenu); });
}

void GameManager::LoadGame() {
    TearDown([](const GameLoader::Progress& progress) { GameLoader::Instance().LoadGameAfterTeardown(progress); });
}

void GameManager::LoadMenu(bool loadCarrierMenu) {
    TearDown([loadCarrierMenu](const GameLoader::Progress& progress) {
        GameLoader::Instance().LoadMenu(progress, loadCarrierMenu, true);
    });
}

void GameManager::TearDown(std::function<void(const std::function<void(float)>& onProgress)> load) {
    // From here on ContinueGame does nothing, and clearing mInitialized makes OnUpdate return
    // before it touches what is released below.
    mIsUnLoading = true;
    mInitialized = false;
    RaceClock::Initialized = false;
    // The overlay covers the road at once, so that the player never sees it empty.
    const GameLoader::Progress progress = mUIManager ? mUIManager->LoadingScene->LoadingAction() : nullptr;
    if (progress) {
        progress(0);
    }
    if (mCameraControl) {
        mCameraControl->UnInit();
    }
    mRoadManager->UnInit();
    IOManager::Instance().UnInit();
    mVehicleManager->UnLoadAIVehicles();
    for (const Ref<Object>& car : {PlayerVehicle, OpponentVehicle}) {
        // Offline there is no opponent's car, and an exit during loading may find neither.
        if (car) {
            AddressebleAssetManager::Instance().EreaseItem(car);
        }
    }
    // The load starts after this call has returned, so it owns copies of load and progress.
    // Without a HUD progress is empty, and it is passed on like that.
    DelayedInvoke(this, 0.1f, [load = std::move(load), progress] { load(progress); });
}

} // namespace vx
