// What the race manager does in every frame of a race.
#include "game/race/GameManager.h"

#include "contracts/IVehicleControlInterface.h"
#include "contracts/RaceClock.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Device.h"
#include "engine/input/Input.h"
#include "engine/render/Quality.h"
#include "foundation/QIVFPS.h"
#include "foundation/timers/GameSpeed.h"
#include "game/hud/Hud.h"
#include "game/race/CarrierModeManager.h"
#include "game/race/RaceMode.h"
#include "game/race/RaceRules.h"
#include "multiplayer/MultiplayerModeManager.h"
#include "player/CarrierInfo.h"
#include "player/PlayerData.h"
#include "player/RemoteConfig.h"
#include "services/ads/ingame/ServiceHooks.h"
#include "ui/dialogs/UIMessageBox.h"
#include "ui/dialogs/UnsavedProgress.h"
#include "vehicle/parts/SkidmarkManager.h"
#include "world/camera/CameraController.h"
#include "world/drone/AdvertingDrone.h"
#include "world/road/RoadManager.h"
#include "world/traffic/VehicleManager.h"

#include <fmt/core.h>

namespace vx {

namespace {

constexpr float LastSeconds = 10;
constexpr float SecondsPerOvertake = 0.1f;

} // namespace

bool GameManager::IsRunningFrames() const {
    return !Config::Game::ExternalPause && mInitialized && mVehicleControlInterface && mCameraControl && mUIManager;
}

void GameManager::WriteRaceClock() const {
    if (IsRunningFrames()) {
        // In the first second the smoothed time still carries the long frames of the load.
        RaceClock::DeltaTime = Time::RealNow() - mSceneLoadTime > 1 ? Time::SmoothDelta() : Time::Delta();
    }
}

void GameManager::OnUpdate() {
    // Told at once, over the race or its result, where the player may close the game before the menu comes.
    if (UnsavedProgress::IsNewlyKnown()) {
        UnsavedProgress::Tell();
    }
    if (!IsRunningFrames()) {
        return;
    }
    const PlayerData& player = PlayerData::Instance();
    const IVehicleControlInterface& car = *mVehicleControlInterface;
    if (!player.AutomaticTransmission.Get() && player.GearAssist.Get()) {
        mUIManager->ShiftUpDownPopUp->Tick(car.NeedShiftUp(), car.NeedShiftDown(), Time::Delta());
    }
    AdaptQuality();
    ShiftWorld();
    mUIManager->HandleLastSecond(LastSeconds, RemainingRaceTime(), mGameState >= EGameState::eGameOverStart);
    UpdateScore();
    TickMode();
    mCameraControl->SetCameraFollowData(car.GetCameraFollowData());
    if (player.FloatingDashboardEnabled.Get()) {
        const Vec3 sway = car.GetAcceleration();
        mUIManager->SetAcceleration(sway);
        mUIManager->SetAcceleration2({sway.x * 0.5f, sway.y * 0.5f, 1});
    }
    if (AdjustTrafficDensity) {
        GameScenario::Instance().SetTrafficDensity(float(TrafficDensity));
    }
    if (Input::WentDown(Key::eBack)) {
        HandleBackKey();
    }
    HandleHudKey();
}

void GameManager::AdaptQuality() {
    constexpr int FramesBetweenChecks = 10;
    constexpr float FastEnoughForFull = 57.9f;
    constexpr float TooSlowForFull = 52.9f;
    if (++mFPSCheckTimer <= FramesBetweenChecks) {
        return;
    }
    mFPSCheckTimer = 0;
    const float rate = QIVFPS::Instance().GetAverageFPS();
    const bool wantsChange = Quality::IsLow() ? rate > FastEnoughForFull : rate < TooSlowForFull;
    if (wantsChange && Device::IsPhone()) {
        const int level = Quality::IsLow() ? Quality::Full : Quality::Low;
        PlayerData::Instance().LastQualityLevel.Set(level);
        Quality::SetLevel(level);
    }
}

// Floats lose their millimetres far from the origin, so the whole world is moved back under the car now and then.
// Online both games must agree on positions, and the first race has gates at fixed places; both are short.
void GameManager::ShiftWorld() {
    constexpr float Limit = 200;
    constexpr float Shift = -400;
    if (PlayerVehicle->Position().z <= Limit || IsOnline() || mIsInitialRace) {
        return;
    }
    mRoadManager->ShiftRoads(Shift);
    mVehicleManager->ShiftVehicles(Shift);
    mVehicleControlInterface->SetDeltaTransform({0, 0, Shift});
    SkidmarkManager::Instance().ShiftSkidMarks(Shift);
    if (Drone) {
        Drone->Shift(Shift);
    }
    mCameraControl->Shift(Shift);
}

bool GameManager::IsRacingForPoints() const {
    return IsCareer() && mSelectedCarrierInfo->Type == CarrierInfo::ECarrierInfoType::ePointBased;
}

// Once the race is paid nothing counts: the result runs at the speed of play, and the stopped car still tells the speed
// that it had, and may slide past a car.
void GameManager::UpdateScore() {
    if (mRaceEnded) {
        return;
    }
    const IVehicleControlInterface& car = *mVehicleControlInterface;
    const int announced = mScore.Multiplier();
    mScore.Drive(car.GetSpeed(), car.GetInstantReverseLineSeconds() > 0.01f, RaceClock::DeltaTime);
    if (mScore.Multiplier() != announced) {
        OnScoreMultiplied.Fire(mScore.Multiplier());
    }
    if (IsRacingForPoints()) {
        mScore.LimitTo(float(mSelectedCarrierInfo->Count));
    }
}

void GameManager::OnOvertake(bool isRight) {
    if (mRaceEnded) {
        return;
    }
    std::string text = std::to_string(mScore.Overtake(*this));
    if (IsAgainstTheClock()) {
        // A wreck can slide past a car after the time is up, and a timer with time left would start afresh.
        if (RemainingRaceTime() > 0) {
            mRemainingRaceTimer.SetValue(double{RemainingRaceTime()} + SecondsPerOvertake);
        }
        text = IsRacingForPoints() ? text : fmt::format("{}s.", SecondsPerOvertake);
    } else if (IsOnline()) {
        const float nitro = float(mScore.Combo() + 4) / 5; // 1, and a fifth more for each link of the chain.
        mVehicleControlInterface->SetNitroLevel(mVehicleControlInterface->GetNitroLevel() + nitro);
        text = fmt::format("{}% NOS", nitro);
    }
    mUIManager->Overtake(isRight ? 1 : -1, text, mScore.Combo(), mScore.ComboTimer());
}

void GameManager::TickMode() {
    switch (CurrentMode()) {
    case Mode::eCARRIER: mCarrierModeManager->Tick(); break;
    case Mode::eMULTIPLAYER:
        mMultiplayerModeManager->Tick();
        TickOnline();
        break;
    case Mode::eINFINITE:
        if (const auto density =
                RaceRules::InfiniteTrafficDensity(mVehicleControlInterface->GetDistanceMeters(), IsTwoWay(),
                                                  RemoteConfig::Instance().HardInfiniteMode())) {
            GameScenario::Instance().SetTrafficDensity(float(*density));
        }
        break;
    default: break;
    }
}

void GameManager::HandleBackKey() {
    UIManager& hud = *mUIManager;
    if (mIsLeaving) {
        return;
    }
    if (UIMessageBox::Instance().IsOpen()) {
        UIMessageBox::Instance().OnCloseButtonClicked();
    } else if (hud.mButNitroMenu->IsActive()) {
        hud.mButNitroMenu->HideBuyNitroMenu();
    } else if (hud.IsExtraLifeActive()) {
        hud.RejectExtraLifeMenu();
    } else if (hud.IsGameOverContinueActive()) {
        hud.RejectOverContinueMenu();
    } else if (mGameState == EGameState::eGameOver) {
        AfterButtonSound([this] { LoadMainMenu(); });
    } else if (mGameState == EGameState::ePaused && hud.SettingsMenu->Owner().IsActive()) {
        hud.OnCloseSettingsMenuClicked(); // Or the race would go on behind the page.
    } else if (mGameState == EGameState::ePaused) {
        AfterButtonSound([this] {
            if (mGameState == EGameState::ePaused) {
                mUIManager->OnPauseResumeButtonCliced();
                StartRace(true);
            }
        });
    } else if (mGameState == EGameState::eRacing) {
        OnApplicationPauseInner();
    }
}

// Sounds play in real time, so the click needs no help from the time scale.
void GameManager::AfterButtonSound(Action action) {
    mUIManager->PlayButtonSound();
    DelayedInvoke(this, 0.1f, std::move(action));
}

void GameManager::OnApplicationPauseInner() {
    QIVAnzu::Instance().SetMenuMode(true);
    if (!CanPause() || GameSpeed::IsHeld()) {
        return;
    }
    if (IsOnline()) {
        EndMultiplayerGame(true, true, false);
        return;
    }
    Log::Info("Paused at {:.0f} km/h", mVehicleControlInterface->GetSpeed());
    mUIManager->ShowPauseMenu();
    PauseRace(false);
    mGameState = EGameState::ePaused;
}

void GameManager::HandleHudKey() {
    const bool isRacing = mGameState == EGameState::eRacing && !mRaceEnded;
    const bool isVisible = mUIManager->IsRootVisible();
    // Each press turns it over: two in one frame leave it as it was.
    const bool turnsOver = Input::Presses(Key::eR) % 2 == 1;
    if (isVisible ? isRacing && turnsOver : !isRacing || turnsOver) {
        mUIManager->SetRootVisible(!isVisible);
    }
}

} // namespace vx
