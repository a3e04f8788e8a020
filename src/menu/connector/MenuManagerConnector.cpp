/*
 * Starts the menu scene and keeps its view in step with the game services. OnCreate sets up the
 * engine, subscribes to the service events and picks the opening state; OnFirstFrame then starts
 * the session login, the notices and the wiring of the menu's parts. Later the service events come
 * back through the handlers at the end, which refresh the player's name and picture or, after a
 * saved game is loaded, the whole menu. Flags in GameScenario and PlayerData keep first-time steps
 * from running again.
 */
#include "menu/connector/MenuManagerConnector.h"

#include "contracts/ISettingsMenuManager.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Device.h"
#include "engine/render/Camera.h"
#include "engine/render/Quality.h"
#include "engine/text/Utf8.h"
#include "foundation/QIVAnalytics.h"
#include "foundation/QIVUtils.h"
#include "foundation/config/Game.h"
#include "foundation/config/Menu.h"
#include "foundation/scheduling/MainThreadQueues.h"
#include "foundation/timers/GameSpeed.h"
#include "foundation/web/GeoCountry.h"
#include "localisation/LocalizedStringBuilder.h"
#include "localisation/UILocalizationManager.h"
#include "menu/garage/GarageManager.h"
#include "multiplayer/NetworkUtils.h"
#include "player/GameScenario.h"
#include "player/OrientationCohort.h"
#include "player/PlayerConfig.h"
#include "player/PlayerData.h"
#include "player/SavedSettings.h"
#include "services/ads/QIVAdManager.h"
#include "services/ads/ingame/ServiceHooks.h"
#include "services/games/GameServiceInterface.h"
#include "ui/dialogs/UIMessageBox.h"
#include "ui/dialogs/UnsavedProgress.h"
#include "ui/sound/SoundController.h"

namespace vx {

namespace {

using Say = LocalizedStringBuilder;
using State = IMenuManager::EMenuState;

// Seconds.
constexpr float MenuPhysicsStep = 0.05f;
constexpr float NetworkDelay = 1;
constexpr float LocalisationDelay = 0.2f;
constexpr float VersionNoticeDelay = 4;
constexpr float UnsavedNoticeDelay = 1;
constexpr float DeferredLoginRestoreSessionTimeoutSeconds = 8;
constexpr float LoginPromptDelay = 0.5f;
constexpr float OverlayLiftDelay = 0.15f;

GameServiceInterface& Services() { return GameServiceInterface::Instance(); }

void InitializeSocialNetwork() {
    // A failure reported as a std::exception is only logged, so the rest of OnFirstFrame still
    // runs.
    try {
        QIVFacebook::Instance().Initialize();
    } catch (const std::exception& exception) {
        Log::Warning("Failed to initialize Facebook SDK: {}", exception.what());
    }
}

} // namespace

// The view has to sit on the same object as this component, because the result is dereferenced
// without a test.
IMenuManager& MenuManagerConnector::View() const { return *Owner().Get<IMenuManager>(); }

std::string MenuManagerConnector::PlayerName() { return Utf8::ToUpper(Services().PlayerName()); }

void MenuManagerConnector::ShowPlayer() const {
    View().SetPlayerInfo(Services().PlayerAvatarTexture(), PlayerName());
    ShowNameOnStats();
}

void MenuManagerConnector::OnCreate() {
    mRootLoadedAsPortrait = Config::Game::IsPortrait();
    GameScenario& scenario = GameScenario::Instance();
    scenario.Init();
    UpdateDistpatcherManager::Instance().Init();
    QIVAnzu::Instance().SetMenuMode(false);
    Time::SetPhysicsStep(MenuPhysicsStep);
    Time::SetTargetFrameRate(Config::Game::TargetFrameRate);
    Device::Current().SetKeepAwake(true);
    DelayedInvoke(this, NetworkDelay, NetworkUtils::Initialize);
    OrientationCohort::InitializeAnalytics();
    // IsFirstMenuScene is still set at this point; LogIn clears it in OnFirstFrame. The event
    // therefore goes out on the first menu scene of a run, and only while the session count is 1.
    if (scenario.IsFirstMenuScene && PlayerData::Instance().SessionCount.Get() == 1) {
        QIVAnalytics::Instance().SendKeyValueEvent("menu_reached", 1);
    }
    if (MainCamera) {
        MainCamera->FieldOfView = MenuCameraFov();
    }
    View().SetAuthenticatedAndInternetConnectionOK(true);

    GameServiceInterface& services = Services();
    // Handed over before ShowPlayer below, which asks the services for the picture to show.
    services.SetGuestAvatarTexture(AvatarGuestTexture);
    services.OnAuthenticatedEvent.Subscribe(this, &MenuManagerConnector::OnGameServiceAuthenticated);
    services.OnProfilePhotoReadyEvent.Subscribe(this, &MenuManagerConnector::OnProfilePhotoReady);
    services.OnGameLoadedToPlayerPrefs.Subscribe(this, &MenuManagerConnector::OnGameLoadedToPlayerPrefs);
    ShowPlayer();

    View().SetInitialState(Config::Menu::LoadCarrierMenu ? State::eCarrierLevelSelection : State::eMainMenu);
    // The request counts for one visit: unless it is set again, the next menu scene opens on the
    // main menu.
    Config::Menu::LoadCarrierMenu = false;
    SoundController::Instance().SetAudioState(true);
}

void MenuManagerConnector::OnFirstFrame() {
    // Menu elements are already written as they register; this later pass writes all those
    // registered by then once more.
    DelayedInvoke(this, LocalisationDelay, [] { UILocalizationManager::Instance().ApplyMenuLocalization(); });
    GameScenario& scenario = GameScenario::Instance();
    scenario.IsFirstScene = false;
    scenario.UseNitro = false;
    Quality::SetLevel(Quality::Full);
    GameSpeed::Play(Config::Game::TimeScale);
    InitializeSocialNetwork();
    // Comes before the version notice and the login prompt, both of which open this box.
    UIMessageBox::Instance().SetMenuManager(View());
    InitializeAds();
    if (scenario.ShowWhatIsNew) {
        DelayedInvoke(this, VersionNoticeDelay, [this] { ShowVersionNotice(); });
    }
    TellOfUnsavedProgress();
    LogIn();
    InitMenuManager();
    MenuManagerInterfaceEvents();
    WireCamera();
    WireOnline();
    WireCarrierList();
    WireSettings();
    WireRewards();
    QIVLibraries::GeoCountry::Instance().Retreive([](const auto&) {});
    // Set only after the wiring above, so whatever tests it finds the menu's events connected.
    mStartCompleted = true;
    ScheduleCurrentBannerMargin();
    StartOrientation();
}

void MenuManagerConnector::TellOfUnsavedProgress() {
    if (UnsavedProgress::IsNewlyKnown()) {
        DelayedInvoke(this, UnsavedNoticeDelay, &UnsavedProgress::Tell);
    }
}

void MenuManagerConnector::LogIn() {
    // The exchange reads and clears the flag in one step, so the first-scene login runs once.
    // Later menu scenes only try to restore the session, and only if the player is not signed in.
    if (std::exchange(GameScenario::Instance().IsFirstMenuScene, false)) {
        GameServiceLoginFirstScene();
    } else if (!Services().IsAuthenticated()) {
        Services().TryRestoreSession({});
    }
}

// Takes one of three ways: restore the session and then perhaps prompt, restore only, or prompt
// for sign-in once the car is there. LogInDialogShown is shared by all three, so a player who has
// been asked is not asked again here.
void MenuManagerConnector::GameServiceLoginFirstScene() {
    GameServiceInterface& services = Services();
    // This refers to the field in PlayerData itself, so the lambdas below can still use it after
    // this method has returned.
    Saved<bool>& asked = PlayerData::Instance().LogInDialogShown;
    if (services.UseDeferredLoginPromptFlow()) {
        // The result is ignored, because ShowFirstSceneLoginPrompt checks for itself whether a
        // prompt is still needed. The lambda holds a Ref since the answer may come after this
        // method has returned.
        const auto prompt = [self = Ref(this)](bool) {
            DelayedInvoke(self, LoginPromptDelay, [self] { self->ShowFirstSceneLoginPrompt(); });
        };
        services.TryRestoreSession(prompt, DeferredLoginRestoreSessionTimeoutSeconds);
    } else if (services.IsAuthenticated() || asked.Get()) {
        // A player who is already signed in counts as asked, so signing out later does not bring
        // up the prompt at the next start.
        asked.Set(true);
        services.TryRestoreSession({});
    } else {
        // The prompt holds the game, so it waits for the car, whose arrival lifts the loading overlay.
        GarageManager::Instance().OnInitialVehicleLoadedEvent.Subscribe(this, [this, &asked] {
            // The first arrival is enough; without this, each later one would prompt again.
            GarageManager::Instance().OnInitialVehicleLoadedEvent.Unsubscribe(this);
            DelayedInvoke(this, OverlayLiftDelay, [&asked] {
                // Set only when the prompt goes out, so a player who leaves before the car arrives
                // can still be asked at a later start.
                asked.Set(true);
                Services().PromptSignIn({});
            });
        });
    }
}

void MenuManagerConnector::OnProfilePhotoReady(const std::shared_ptr<Texture>& photo) const {
    View().SetPlayerInfo(photo, {});
}

void MenuManagerConnector::ShowFirstSceneLoginPrompt() {
    Saved<bool>& asked = PlayerData::Instance().LogInDialogShown;
    // Tested here and not when the delay began, since the player may have signed in meanwhile. The
    // flag is set before the box opens, so closing it without logging in also counts as having
    // been asked.
    if (!Services().IsAuthenticated() && !asked.Get()) {
        asked.Set(true);
        UIMessageBox::Instance().ShowWithOneButton(Say::DontLoseYOurProgress(), Say::LoginMessage(), Say::LogIn(),
                                                   [this] { OnGameServicesLoginFromButton(); });
    }
}

void MenuManagerConnector::OnGameServicesLoginFromButton() { Services().PromptSignIn({}); }

void MenuManagerConnector::ShowVersionNotice() {
    UIMessageBox& box = UIMessageBox::Instance();
    // The notice gives way to a box that is already open. Returning before the flag is cleared
    // leaves ShowWhatIsNew set, so a later menu scene can try again.
    if (box.IsOpen()) {
        return;
    }
    GameScenario::Instance().ShowWhatIsNew = false;
    const std::string version = QIVUtils::GetVersionString(Config::Game::SoftwareVersion);
    box.ShowWithOneButton(Config::Menu::GreenColoredTextTag + Say::WhatIsNew(version) + "[-]",
                          "-" + Say::BugsFixed() + "\n\n" + Say::ThankYouForPlayingVortaxa(), Say::Done());
}

void MenuManagerConnector::OnGameServiceAuthenticated(bool ok) {
    View().OnGameServiceAuthenticated(ok);
    // Runs after a failed sign-in too, so the view shows whatever name and picture the services
    // hold now.
    ShowPlayer();
}

void MenuManagerConnector::OnGameLoadedToPlayerPrefs(bool success) {
    // A failed load leaves the menu as it stands.
    if (!success) {
        return;
    }
    // The menu was filled before the saved game was loaded, so its parts are filled again from the
    // player's data, one after another.
    InitMenuManager();
    SetMenuHighScores();
    // There may be no settings menu to refresh, and then this step is skipped.
    if (auto* settings = SettingsMenuManagerInterface()) {
        settings->Initialize(SavedSettings());
    }
    // The loaded game may carry another language, so the saved value is read again here.
    OnLanguageChanged(PlayerData::Instance().Language.Get());
    ShowStats();
    GarageManager::Instance().OnGameLoadedFromCloud();
    // Comes last, so the player returns to a home screen that has already been refreshed.
    View().CloseSettingsThenGoHome();
}

} // namespace vx
