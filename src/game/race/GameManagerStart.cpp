// The ways in which a race starts, pauses and starts again.
#include "game/race/GameManager.h"

#include "contracts/IVehicleControlInterface.h"
#include "engine/core/Log.h"
#include "foundation/config/Multiplayer.h"
#include "foundation/timers/GameSpeed.h"
#include "game/hud/Hud.h"
#include "game/race/CarrierModeManager.h"
#include "game/race/RaceMode.h"
#include "multiplayer/MultiplayerModeManager.h"
#include "player/CarrierInfo.h"
#include "player/PlayerData.h"
#include "services/ads/QIVAdManager.h"
#include "services/ads/ingame/ServiceHooks.h"
#include "vehicle/input/IOManager.h"
#include "vehicle/opponent/OpponentVehicleController.h"
#include "world/environment/EnvManager.h"
#include "world/road/RoadManager.h"
#include "world/traffic/VehicleManager.h"

namespace vx {

namespace {
constexpr const char* StartNitroPlacement = "GameStartNitroRewarded";
}

// Used for a first start and for going on after a stop. With `showCounter` the race begins when
// the countdown completes, otherwise at once; both ways end in OnRaceStarted.
void GameManager::StartRace(bool showCounter) {
    if (mIsUnLoading) {
        return;
    }
    // The counterpart of the Pause in PauseRace.
    mUIManager->mGameOverContinue->Resume();
    if (!showCounter) {
        OnRaceStarted();
        return;
    }
    mGameState = EGameState::eCountingForStart;
    StartTimer& countdown = *mUIManager->StartTimer;
    // Removed before it is added, so a countdown that is started again while still subscribed does
    // not start the race twice.
    countdown.OnComplete.Unsubscribe(this);
    countdown.OnComplete.Subscribe(this, &GameManager::OnRaceStarted);
    countdown.Run();
    // The offer is for an offline race that has no nitro yet and a player with at least 1 gold.
    // ShownBefore keeps it from returning at each later countdown.
    if (!IsOnline() && !mIsInitialRace && !GameScenario::Instance().UseNitro &&
        PlayerData::Instance().Gold.Get() >= 1 && !mUIManager->mButNitroMenu->ShownBefore()) {
        OfferStartNitro();
    }
}

void GameManager::OfferStartNitro() {
    const bool withVideo = CanShowNitroWithWathcVideo(true);
    if (withVideo) {
        QIVAdManager::Instance().RewardedOptionAvailable(StartNitroPlacement);
    }
    // The offer closes just before the countdown ends.
    const StartTimer& countdown = *mUIManager->StartTimer;
    // The time is the countdown's real length less 0.2 seconds: an Interval of 3 at a Scale of 1.5
    // would give 2 - 0.2 = 1.8 seconds.
    mUIManager->mButNitroMenu->ShowBuyNitroMenu(
        withVideo, countdown.Interval / countdown.Scale() - 0.2f, [this] { BuyNitro(); },
        [this] { WatchStartNitroVideo(); }, [this] { DelayedInvoke(this, 3, [this] { OnRewardedAdReady(); }); });
}

void GameManager::BuyNitro() {
    Saved<int>& gold = PlayerData::Instance().Gold;
    // The gold is checked again at the press, as it may have been spent since the offer was made.
    // Exactly 1 is enough and leaves 0; without a car nothing is taken.
    if (gold.Get() >= 1 && mVehicleControlInterface) {
        gold.Add(-1);
        mVehicleControlInterface->SetNitroLevel(FullNitro);
    }
}

void GameManager::WatchStartNitroVideo() {
    EnvManager::Instance().SetSmoothSoundLevel(0);
    // The press can also arrive just after the countdown has ended, or in a pause.
    if (mGameState == EGameState::eCountingForStart) {
        // Paused and not stopped: StopCountdown would also remove OnRaceStarted from it, and the
        // Run after the video would then start nothing.
        mUIManager->StartTimer->Pause();
    }
    WatchVideo(StartNitroPlacement, [this](bool watched) {
        if (!watched) {
            // Without the reward the player lands in the pause menu, and the held countdown is
            // dropped there. The race goes on only when it is started again.
            ForcedPause();
            return;
        }
        mVehicleControlInterface->SetNitroLevel(FullNitro);
        if (mGameState == EGameState::eCountingForStart) {
            mUIManager->StartTimer->Run();
        }
    });
}

void GameManager::WatchVideo(const std::string& placement, std::function<void(bool watched)> then) {
    // Makes CanPause refuse while the video plays. The flag is cleared before `then` runs, so the
    // callback already finds a race that can be paused.
    mCancelGamePause = true;
    QIVAdManager::Instance().ShowRewardedAd(placement, [self = Ref(this), then = std::move(then)](bool watched) {
        // `then` usually holds a bare pointer to the race, so it must not run once the race is
        // gone.
        if (self && !self->mIsUnLoading) {
            self->mCancelGamePause = false;
            then(watched);
        }
    });
}

// The one place where the race proper begins, reached after a countdown, without one, or from the
// tutorial's end. As it also runs after a pause, everything here must bear being repeated within
// one race.
void GameManager::OnRaceStarted() {
    mUIManager->StartTimer->OnComplete.Unsubscribe(this);
    // A start that was already on its way must not revive a race that has ended or is being left.
    if (mRaceEnded || mIsLeaving) {
        return;
    }
    QIVAnzu::Instance().SetMenuMode(false);
    mAnalytics.SendLevelStartEvent();
    mAnalytics.SendFirstRaceStartedEventIfNeeded();
    Log::Info("The race is on");
    mGameState = EGameState::eRacing;
    GameSpeed::Release(GameSpeed::EHolder::eRacePause);

    const bool isPastTutorial = PlayerData::Instance().TutorialShown.Get();
    mVehicleControlInterface->StartRace(isPastTutorial);
    mVehicleManager->SetPausedState(false);
    SetInputsEnabled(true);
    // With the tutorial still unseen, the car, the traffic and the input run, but the HUD, the
    // clocks, the gates and the modes wait for the start that follows the tutorial.
    if (!isPastTutorial) {
        return;
    }
    mUIManager->ShowGamePlayMenu(true);
    if (IsAgainstTheClock()) {
        // The callback is set before the timer starts, so the first tick is not lost.
        mRemainingRaceTimer.SetTickCallback([this] { OnRaceTimerTicked(); });
        mRemainingRaceTimer.Start(this);
    } else if (IsOnline()) {
        mOpponentVehicleController->StartSync();
        mUIManager->MultiplayerStartMenu->Hide();
    }
    mRaceTimer.Start(this);
    mCarrierModeManager->Resume();
    mMultiplayerModeManager->Resume();
    mUIManager->Reset();
    PlaceGates();
    if (mIsInitialRace) {
        OfferManualGearbox();
    }
}

// The road keeps only the first placing, so a restart after a pause or a crash moves nothing.
void GameManager::PlaceGates() {
    using Goal = CarrierInfo::ECarrierInfoType;
    const CarrierInfo& stage = *mSelectedCarrierInfo;
    // Gates are measured from 1.5 behind the car's position. At z = 10 the start is 8.5, and an
    // initial race with Distance 300 gets its checkpoint at 308.5 and its finish at 608.5.
    const float start = PlayerVehicle->Position().z - 1.5f;
    if (IsOnline()) {
        // The order of the cases counts: a timed stage is taken before the initial race, so an
        // initial race of type eTime gets a checkpoint and no finish.
        mRoadManager->PlaceFinish(start + Config::Game::Multiplayer::RaceDistance);
    } else if (IsCareer() && stage.Type == Goal::eTime) {
        mRoadManager->SetCheckPointData(1, stage.Distance, start);
    } else if (mIsInitialRace) {
        mRoadManager->PlaceCheckPointAndFinish(start + float(stage.Distance), start + float(2 * stage.Distance));
    } else if (IsCareer() && stage.Type == Goal::eCheckPoint) {
        mRoadManager->SetCheckPointData(stage.Count, stage.Distance, start);
    }
}

// Lets the car drive without starting the race: no clock runs and no start is reported until
// OnRaceStarted.
void GameManager::TutorialStart() {
    mUIManager->StartTimer->Hide(0, 0);
    mGameState = EGameState::eRacing;
    GameSpeed::Release(GameSpeed::EHolder::eRacePause);
    mVehicleManager->SetPausedState(false);
    // Calls the input manager directly and not SetInputsEnabled, which would press the throttle
    // for players who have it automatic.
    IOManager::Instance().SetInputsEnabled(true);
    mUIManager->ShowTutorial([this] {
        // The saved flag makes a second call from the tutorial harmless, as only the first one
        // sets it and arranges the start.
        if (PlayerData::Instance().TutorialShown.Get()) {
            return;
        }
        PlayerData::Instance().TutorialShown.Set(true);
        DelayedInvoke(this, 0.1f, [this] {
            // After a pause or a crash in that moment, its own end starts the race.
            if (mGameState == EGameState::eRacing) {
                OnRaceStarted();
            }
        });
    });
}

// The first race asks once for the gearbox, when it has run for a while. A pause or a crash before that puts the
// question off until the race runs again, and the wait starts over. One-handed play has no gear buttons, and keeps the
// automatic gearbox whatever the answer, so it is not asked.
void GameManager::OfferManualGearbox() {
    constexpr float Wait = 10;
    if (mUIManager->ManuelGearPupUp->Shown()) {
        return;
    }
    // Each start arms the wait anew. Without the Cancel, a race paused after 4 seconds would have
    // the old wait running beside the new one.
    mGearboxOffer.Cancel();
    mGearboxOffer.InvokeLater(this, Wait, [this] {
        // Returning here leaves the question unshown, so the next OnRaceStarted of this race can
        // arm it again.
        if (mGameState != EGameState::eRacing || mRaceEnded || mIsLeaving ||
            PlayerData::PortraitOneHandControlsActive()) {
            return;
        }
        // The HUD may have turned since the wait began.
        UIManuelGearPupUp& choice = *mUIManager->ManuelGearPupUp;
        choice.Init(*mUIManager, *mVehicleControlInterface);
        choice.Show(0.1f, 0, [this] {
            // Only the change to manual needs the dimmed restart; whoever keeps the automatic
            // gearbox drives on.
            if (!PlayerData::Instance().AutomaticTransmission.Get()) {
                DimThen([this] { ContinueGame(true); });
            }
        });
    });
}

// With automatic throttle no finger is on the pedal, so it is pressed here as the input opens and
// let go as it closes.
void GameManager::SetInputsEnabled(bool enabled) {
    IOManager& input = IOManager::Instance();
    input.SetInputsEnabled(enabled);
    if (PlayerData::Instance().AutomaticThrottle.Get()) {
        enabled ? input.OnThrottlePressed() : input.OnThrottleReleased();
    }
}

// The question of the gearbox holds the race itself, and a pause under it would let the race go on at its resume.
bool GameManager::CanPause() const {
    return mInitialized && !mRaceEnded && !mIsLeaving && !mCancelGamePause && mGameState != EGameState::eNothing &&
           mGameState < EGameState::eBeforeGameOver && !mUIManager->ManuelGearPupUp->IsAsking();
}

// Stops the race in one of two ways but leaves mGameState to the caller.
void GameManager::PauseRace(bool multiplayerModePause) {
    if (mIsUnLoading) {
        return;
    }
    mUIManager->mGameOverContinue->Pause();
    mUIManager->ShiftUpDownPopUp->HideAll(0.2f, 0.2f);
    // An online race cannot stand still for one player. The car alone is taken out of danger on
    // the safe lane, while the game speed, the traffic and the clocks go on.
    if (multiplayerModePause && IsOnline()) {
        StopCountdown();
        PutCarOnSafeLane({SafeLane}, 15, 10);
        mVehicleControlInterface->PauseRace(true);
        mVehicleControlInterface->ResetVehicle(true);
    } else {
        GameSpeed::Hold(GameSpeed::EHolder::eRacePause);
        mVehicleManager->SetPausedState(true);
        mVehicleControlInterface->PauseRace(false);
        if (mOpponentVehicleController) {
            mOpponentVehicleController->PauseRace();
        }
        mCarrierModeManager->Pause();
        mMultiplayerModeManager->Pause();
        PauseTimers();
    }
    SetInputsEnabled(false);
    mFPSCheckTimer = -QualityGraceFrames;
}

void GameManager::PauseTimers() {
    for (QIVTimer* timer : {&mRemainingRaceTimer, &mRaceTimer}) {
        // The remaining-time clock is started only in races against the clock, so a timer that is
        // not running is left alone.
        if (timer->IsRunning()) {
            timer->Pause();
        }
    }
    StopCountdown();
}

// Removes the subscription as well, so that a stopped countdown can no longer start the race.
// StartRace adds it again.
void GameManager::StopCountdown() {
    mUIManager->StartTimer->Stop();
    mUIManager->StartTimer->OnComplete.Unsubscribe(this);
}

// Pauses without asking CanPause. The state ePaused also keeps a start that the tutorial has
// scheduled from going through.
void GameManager::ForcedPause() {
    mUIManager->ShowPauseMenu();
    PauseRace(true);
    mGameState = EGameState::ePaused;
}

} // namespace vx
