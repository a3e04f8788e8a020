// What the player sees of a race: the camera's views, the banner, the settings page, and the move to another HUD.
#include "game/race/GameManager.h"

#include "contracts/ISettingsMenuManager.h"
#include "contracts/IVehicleControlInterface.h"
#include "engine/core/Log.h"
#include "engine/widgets/WidgetRoot.h"
#include "game/hud/Hud.h"
#include "game/hud/UIOvertakeCombo.h"
#include "game/race/CarrierModeManager.h"
#include "game/race/RaceMode.h"
#include "multiplayer/MultiplayerModeManager.h"
#include "player/PlayerConfig.h"
#include "player/PlayerData.h"
#include "player/SavedSettings.h"
#include "services/ads/QIVAdManager.h"
#include "vehicle/input/IOManager.h"
#include "vehicle/opponent/OpponentVehicleController.h"
#include "world/camera/CameraController.h"
#include "world/traffic/VehicleManager.h"

namespace vx {

namespace {

using View = CameraController::ECameraMode;

// Returns the new value, so callers can apply exactly what was saved.
template <class Flag> bool Flip(Flag& flag) {
    flag.Set(!flag.Get());
    return flag.Get();
}

// Reads both values from the saved data, so a caller with a new value must save it before the
// call.
void ApplyTiltSettings() {
    const PlayerData& player = PlayerData::Instance();
    IOManager::Instance().UpdateCalibrationAndSensitivity(player.InputCalibration.Get(),
                                                          player.ControllerSensitivity.Get());
}

} // namespace

void GameManager::ChangeCamera() {
    // The flight past a wreck must run to its end: the offer or the result waits for it.
    if (!mCameraControl || mCameraControl->CameraMode() == View::GameOver) {
        return;
    }
    // Steps through the views from 1 to Hood and round again: at Hood the remainder is 0, which
    // gives 1.
    const int next = int(mCameraControl->CameraMode()) % int(View::Hood) + 1;
    SetCameraMode(next);
    PlayerData::Instance().CameraMode.Set(next);
}

// Brings the camera, the car's parts, the gauges, the traffic and the opponent to one view
// together. It does not save the choice; ChangeCamera does that.
void GameManager::SetCameraMode(int cameraMode) {
    if (!mCameraControl) {
        return;
    }
    // The number can come from saved data, so one outside the known range falls back to Outside.
    const bool isKnown = cameraMode >= int(View::VirerirAzazo) && cameraMode <= int(View::Hood);
    const View view = isKnown ? View(cameraMode) : View::Outside;
    mCameraControl->SetCameraMode(view);
    mVehicleControlInterface->SetPartsEnabledState(view == View::Inside ? EPartsView::eInterior
                                                   : view == View::Hood ? EPartsView::eHood
                                                                        : EPartsView::eExterior);
    // The racing car's wheel has instruments of its own.
    mUIManager->SetExterriorGaugesActive(view == View::Inside ? Config::Game::IsPortrait()
                                                              : GameScenario::Instance().Vehicle() != "Formula1");
    mUIManager->SetRightCarrierGaugesActive(view == View::VirerirAzazo);
    mUIManager->CarrierMultiGauge->ChangeRaceProgressPosition(false);
    mVehicleControlInterface->SetCameraMode(int(view));
    mVehicleManager->SetCameraMode(int(view));
    // There is an opponent's controller only in some races, so it is asked for first.
    if (mOpponentVehicleController) {
        mOpponentVehicleController->SetMultiplayerExterriorEnabled(view == View::Inside);
    }
}

void GameManager::ShowBanner() {
    if (Config::Game::Ads::ShowBannerInGame()) {
        QIVAdManager::Instance().ShowBanner(Config::Game::IsPortrait() ? "anchored" : "topright");
    }
}

void GameManager::HideBanner() { QIVAdManager::Instance().HideBanner(); }

// Shared by Init and AdoptHud, so a first HUD and a replacement start alike. The state's camera
// mode is not applied here; the callers set the view later, through SetCameraMode.
void GameManager::PresentHud(const GameplayOrientationUIState& state) {
    const IVehicleControlInterface& car = *mVehicleControlInterface;
    UIManager& hud = *mUIManager;
    hud.Init();
    hud.SetGearboxUIController(state.AutomaticTransmission);
    hud.SetControllerMode(state.ControllerMode);
    hud.FPSCounterEnabled(state.ShowFPS);
    hud.SetGaugeMaxRPM(car.GetMaxRPM(), car.GetRedLineRPM(), car.GetGaugeMaxRPM());
    hud.mButNitroMenu->HideBuyNitroMenu(0, 0);
}

// Gives null while there is no HUD or it has no settings menu, which callers must expect.
ISettingsMenuManager* GameManager::SettingsMenuManagerInterface() const {
    return mUIManager && mUIManager->SettingsMenu
               ? mUIManager->SettingsMenu->Owner().GetInParents<ISettingsMenuManager>()
               : nullptr;
}

void GameManager::SettingsMenuManagerStuff() {
    ISettingsMenuManager* page = SettingsMenuManagerInterface();
    // Each page is wired once, although this runs again at every change of HUD. Wired twice, one
    // press would flip a setting from on to off and back to on, and nothing would change.
    if (!page || std::find(mInitializedSettingsMenus.begin(), mInitializedSettingsMenus.end(), page) !=
                     mInitializedSettingsMenus.end()) {
        return;
    }
    mInitializedSettingsMenus.emplace_back(page);
    page->Initialize(SavedSettings());

    PlayerData& player = PlayerData::Instance();
    // The handlers outlive a change of HUD. They capture `this` and look mUIManager up when they
    // run, so they reach the HUD that is then in use.
    page->OnSetsitivityChangedEvent.Subscribe(this, [&player](float sensitivity) {
        player.ControllerSensitivity.Set(sensitivity);
        ApplyTiltSettings();
    });
    page->OnCalibrationChangedEvent.Subscribe(this, [](float /*calibration*/) { ApplyTiltSettings(); });
    // The event carries no value: the saved setting is flipped, and the car and the HUD are then
    // given the same result.
    page->OnAutomaticGearEnabledEvent.Subscribe(this, [this, &player] {
        const bool isAutomatic = Flip(player.AutomaticTransmission);
        mVehicleControlInterface->SetAutomaticTransmission(isAutomatic);
        mUIManager->SetGearboxUIController(isAutomatic);
    });
    page->OnAutomaticThrottleEnabledEvent.Subscribe(
        this, [this, &player] { OnAutoThrottleStateChanged.Fire(Flip(player.AutomaticThrottle)); });
    page->OnGearAssistEnabledEvent.Subscribe(this, [this, &player] {
        Flip(player.GearAssist);
        mUIManager->ShiftUpDownPopUp->HideAll(0.2f, 0.2f);
    });
    page->OnControllerChangedEvent.Subscribe(this, [this, &player](int kind) {
        // The mode depends on the kind of control and on the automatic throttle together. It is
        // saved first and read back for the input and the HUD, so all three agree.
        player.ControllerMode.Set(ISettingsMenuManager::GetControllerMode(kind, player.AutomaticThrottle.Get()));
        IOManager::Instance().SetControlMode(player.ControllerMode.Get());
        mUIManager->SetControllerMode(player.ControllerMode.Get());
    });
}

// What the car is doing now goes before what is saved. A camera mode of 0 or less counts as not
// set yet: if the car reports 0 and 3 is saved, the result is 3.
GameManager::GameplayOrientationUIState GameManager::CaptureGameplayOrientationUIState() const {
    const PlayerData& player = PlayerData::Instance();
    const IVehicleControlInterface* car = Vehicle();
    return {.ControllerMode = player.ControllerMode.Get(),
            .AutomaticTransmission = car ? car->IsAutomaticTransmission() : player.AutomaticTransmission.Get(),
            .ShowFPS = player.ShowFPS.Get(),
            .CameraMode = car && car->CameraMode() > 0 ? car->CameraMode() : player.CameraMode.Get()};
}

// Stricter than CanPause: a countdown or a pause could be paused, but the HUD may change only
// while the race runs, with the tutorial seen and nothing in the way.
bool GameManager::CanApplyGameplayOrientationChange() const {
    return mGameState == EGameState::eRacing && CanPause() && !Config::Game::ExternalPause &&
           PlayerData::Instance().TutorialShown.Get() && !mUIManager->HasBlockingOrientationOverlay();
}

void GameManager::ResetGameplayInputForOrientationChange(bool portrait) {
    mUIManager->Reset();
    IOManager::Instance().ResetTransientInputsForOrientationChange(portrait);
    // The pedal that automatic throttle holds is pressed again after the reset, as no touch of the
    // player's would do it.
    if (PlayerData::Instance().AutomaticThrottle.Get()) {
        IOManager::Instance().OnThrottlePressed();
    }
}

// Moves a running race to another HUD, or returns false and stays with the old one. `state` must
// be captured before the call, since it serves both the move and the way back.
bool GameManager::TryRebindGameplayUIForOrientation(UIManager* replacement, bool portrait,
                                                    const GameplayOrientationUIState& state) {
    // Everything is checked before anything is changed, so a refusal here leaves the present HUD
    // untouched. The replacement must have finished its own start.
    if (!replacement || !replacement->StartCompleted() || !replacement->IsRunning() || !replacement->LoadingScene ||
        !replacement->StartTimer || !replacement->mButNitroMenu || !CanApplyGameplayOrientationChange()) {
        return false;
    }
    // Kept because AdoptHud overwrites mUIManager in its first step, and the way back needs the
    // old HUD.
    const Ref<UIManager> previous = mUIManager;
    replacement->ManuelGearPupUp->SetShown(previous->ManuelGearPupUp->Shown()); // It is asked once in a race.
    try {
        // The race is already running, so a countdown on the new HUD must not play.
        replacement->StartTimer->Stop();
        replacement->MultiplayerStartMenu->CopyPresentationFrom(previous->MultiplayerStartMenu.Get());
        AdoptHud(*replacement, portrait, state);
    } catch (const std::exception& exception) {
        Log::Exception("the turning of the HUD", exception);
        // Adopting the old HUD again undoes a half-finished move. There are just two orientations,
        // so the former one is `!portrait`.
        AdoptHud(*previous, !portrait, state);
        return false;
    }
    replacement->LoadingScene->HideWidget(0, 0);
    replacement->ShowGamePlayMenu(true, 0, 0, {}, true);
    OnRewardedAdReady();
    // These are told only of changes, and this HUD has missed the earlier ones.
    OnScoreMultiplied.Fire(mScore.Multiplier());
    // Shown only for a combo in progress, and with the time it has left, so the turn neither
    // starts a combo nor prolongs one.
    if (mScore.Combo() > 0) {
        replacement->mOvertakeCombo->SetCombo(mScore.Combo(), mScore.ComboTimer());
    }
    WidgetRoot::UpdateAllAnchors();
    return true;
}

// Makes `hud` the race's HUD and brings it up to date. It can throw halfway with mUIManager
// already switched, so the caller has to adopt a working HUD again.
void GameManager::AdoptHud(UIManager& hud, bool portrait, const GameplayOrientationUIState& state) {
    mUIManager = hud;
    PresentHud(state);
    mVehicleControlInterface->SetAutomaticTransmission(state.AutomaticTransmission);
    // Only the mode being played has to accept the new gauge. A refusal is thrown and not ignored,
    // because the race would go on with its progress shown on the old HUD.
    if (IsCareer() && !mCarrierModeManager->RebindGauge(hud.CarrierMultiGauge.Get())) {
        throw std::runtime_error("Carrier gauge could not be rebound.");
    }
    if (IsOnline() && !mMultiplayerModeManager->RebindGauge(hud.CarrierMultiGauge.Get())) {
        throw std::runtime_error("Multiplayer gauge could not be rebound.");
    }
    if (IsOnline()) {
        ShowBothInRace();
    }
    SettingsMenuManagerStuff();
    mCameraControl->ApplyOrientationProfile(portrait);
    // Comes after mUIManager is switched, because SetCameraMode also decides which gauges that HUD
    // shows.
    SetCameraMode(state.CameraMode);
}

} // namespace vx
