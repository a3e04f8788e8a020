// What follows a fatal crash or the end of the time: the car is put back, or the player is offered a way to go on.
#include "game/race/GameManager.h"

#include "contracts/IVehicleControlInterface.h"
#include "game/hud/Hud.h"
#include "game/race/CarrierModeManager.h"
#include "game/race/RaceMode.h"
#include "game/race/RaceRules.h"
#include "multiplayer/MultiplayerManager.h"
#include "player/PlayerData.h"
#include "player/RemoteConfig.h"
#include "services/ads/QIVAdManager.h"
#include "vehicle/input/IOManager.h"
#include "world/camera/CameraController.h"
#include "world/traffic/VehicleManager.h"

namespace vx {

namespace {

// Real seconds for which an offer stands.
constexpr float TimeUpOfferSeconds = 8.5f;
// Both offers after a crash stand this long: the extra life, and the continue in the infinite
// mode.
constexpr float CrashOfferSeconds = 3.5f;
// Put on the race clock as its whole new interval when a race against the clock goes on; the
// infinite mode gets no time.
constexpr double BoughtSeconds = 20;

} // namespace

void GameManager::OnPlayerVehicleCrashed(Vec3 /*impact*/, bool gameOver) {
    // Any crash, fatal or not, holds off the quality check. AdaptQuality counts up from this
    // negative value and measures only once it is past 10, so the slow frames of a crash do not
    // lower the quality.
    mFPSCheckTimer = -QualityGraceFrames;
    // A second fatal hit during the crash or an open offer would start the sequence again, so the
    // state lets only the first one through.
    if (!gameOver || mGameState == EGameState::eBeforeGameOver) {
        return;
    }
    // Online the car rolls on through a pause and its count, and neither may outlast the crash.
    if (std::exchange(mGameState, EGameState::eBeforeGameOver) == EGameState::ePaused) {
        mUIManager->HidePauseMenu();
    }
    StopCountdown();
    ++mNumOfCrash;
    mUIManager->ShowCrackedScreen(PlayerData::Instance().ShowBlood.Get());
    if (CurrentMode() != Mode::eINFINITE) {
        // While this is set, OnRaceTimerTicked and OnPeerDisconnected leave the end of the race
        // alone. RecoverFromCrash clears it and looks at both causes itself.
        mPlayerVehicleCrashedNonInfiniteMode = true;
        mCameraControl->GameOver(mVehicleControlInterface->GetSpeedMs(), 4, {});
        DelayedInvoke(this, 0.8f, [this] { DimThen([this] { RecoverFromCrash(); }); });
    } else if (PlayerData::Instance().ExtraLife.Get() && !std::exchange(mExtraLifeUsed, true)) {
        // The flag is set only for a player who owns an extra life, because the && stops before
        // the exchange otherwise. A second fatal crash finds it set and goes to the paid offer.
        HandleExtraLife();
    } else {
        BeforeGameOver(false);
    }
}

void GameManager::DimThen(const Action& then) {
    mUIManager->ShowBackGround(0.5f, 0, [this, then] { DelayedInvoke(this, 0.2f, then); });
}

void GameManager::RecoverFromCrash() {
    mPlayerVehicleCrashedNonInfiniteMode = false;
    // The opponent may have left while the crash was playing, when OnPeerDisconnected held back,
    // so the race is ended here instead.
    if (IsOnline() && !MultiplayerManager::Instance().Opponent().InRoom && !mRaceEnded) {
        EndMultiplayerGame(false, false, false);
    } else if (IsAgainstTheClock() && RemainingRaceTime() <= 0 && !mRaceEnded) {
        // The time ran out during the crash. Passing true means that a continue, if taken, also
        // puts the wrecked car back on its lane.
        mUIManager->HideCrackedScreen(1.5f, 0);
        BeforeGameOver(true);
    } else {
        ContinueGame(true);
    }
}

void GameManager::FlyPastWreck(Action then) {
    // The race keeps running during the camera's flight and is paused only when the flight calls
    // back; the menu in then opens over a standing race.
    mCameraControl->GameOver(mVehicleControlInterface->GetSpeedMs(), 1.2f, [this, then = std::move(then)] {
        PauseRace(false);
        mUIManager->HideCrackedScreen(2, 0);
        then();
    });
}

void GameManager::OnRaceTimerTicked() {
    // A crash that is being played out looks at the time itself.
    if (!mPlayerVehicleCrashedNonInfiniteMode && !mIsLeaving) {
        // Set before the offer opens, so that a fatal crash arriving now is turned away by
        // OnPlayerVehicleCrashed.
        mGameState = EGameState::eBeforeGameOver;
        BeforeGameOver(false);
    }
}

void GameManager::HandleExtraLife() {
    mUIManager->HideGamePlayMenu(true);
    FlyPastWreck([this] {
        const Action decline = [this] { mUIManager->HideExtraLifeMenu([this] { GameOverInterstitials(); }, true); };
        // Accepting does not raise mGameOverContinueCount, so an extra life leaves the price of
        // later continues as it was.
        mUIManager->ShowExtraLifeMenu(
            CrashOfferSeconds, [this] { ContinueGame(true); }, decline, decline);
    });
}

void GameManager::BeforeGameOver(bool forceResetVehicle) {
    mUIManager->HideGamePlayMenu(true);
    IOManager::Instance().SetInputsEnabled(false);
    // The infinite mode ends by a crash, so its continue resets the car whatever forceResetVehicle
    // says.
    if (CurrentMode() == Mode::eINFINITE) {
        FlyPastWreck([this] {
            OfferContinue(CrashOfferSeconds, "GameOverContinueInfiniteRewarded", [this] { ContinueGame(true); });
        });
        return;
    }
    PauseRace(false);
    OfferContinue(TimeUpOfferSeconds, "GameOverContinueRewarded", [this, forceResetVehicle] {
        // This replaces the interval and adds nothing to it: the race goes on with 20 seconds. It
        // comes before ContinueGame, so the race does not restart on a spent clock.
        mRemainingRaceTimer.SetInterval(BoughtSeconds);
        mCarrierModeManager->CancelBonus();
        ContinueGame(forceResetVehicle);
        mUIManager->ShowGamePlayMenu(true);
    });
}

void GameManager::OfferContinue(float seconds, const std::string& placement, const Action& onContinue) {
    const int gold = PlayerData::Instance().Gold.Get();
    if (!RaceRules::IsContinueOffered(mGameOverContinueCount, gold)) {
        GameOverInterstitials();
        return;
    }
    // The price is fixed when the offer opens and captured by value, so the sum shown is the sum
    // taken.
    const int cost = RaceRules::ContinueCost(mGameOverContinueCount);
    // Gold and video both end here. The count goes up only for a continue that was paid for, and
    // the next offer takes its price from the new count.
    const auto settle = [this, onContinue](bool isPaid) {
        if (isPaid) {
            ++mGameOverContinueCount;
            onContinue();
        } else {
            GameOverInterstitials();
        }
    };
    const Action payGold = [settle, cost] {
        Saved<int>& purse = PlayerData::Instance().Gold;
        // The purse is read again at the press, as it may have changed since the offer opened.
        // With 50 gold and a cost of 80, nothing is taken and settle(false) leads to the result.
        const bool canPay = purse.Get() >= cost;
        purse.Add(canPay ? -cost : 0);
        settle(canPay);
    };
    const Action decline = [this] { mUIManager->HideGameOverContinueMenu([this] { GameOverInterstitials(); }, true); };
    const bool hasVideo = QIVAdManager::Instance().IsRewardedAdReady();
    if (hasVideo) {
        QIVAdManager::Instance().RewardedOptionAvailable(placement);
    }
    mUIManager->ShowGameOverContinueMenu(
        seconds, cost, hasVideo, gold < cost, payGold, decline,
        [this, placement, settle] { WatchVideo(placement, settle); }, decline);
}

void GameManager::ContinueGame(bool resetVehicle) {
    // A delayed callback can arrive after TearDown has begun, when the car and the road are
    // already being released.
    if (mIsUnLoading) {
        return;
    }
    if (!mRaceEnded) {
        if (resetVehicle) {
            // Traffic is cleared before the car is moved, so it never lands in another vehicle.
            PutCarOnSafeLane(IsTwoWay() ? std::vector{1, 2, 3} : std::vector{2, 3}, 25, 15);
            mVehicleControlInterface->InitVehicle(true);
        } else {
            // The car keeps its place here, so the lanes around its own position are cleared, and
            // 100 ahead instead of 25.
            mVehicleManager->DeleteVehicles(SafePoint(), RaceRules::LanesAround(PlayerVehicle->Position().x), 100, 15);
        }
        mUIManager->HideBackGround();
    }
    mScore.BreakCombo();
    mUIManager->HideCrackedScreen(1.5f, 0);
    // The crash flight took the camera over; this returns it to the view that the player chose.
    SetCameraMode(PlayerData::Instance().CameraMode.Get());
    resetVehicle ? OnRaceStarted() : StartRace(true);
}

Vec3 GameManager::SafePoint() const {
    const Vec3 car = PlayerVehicle->Position();
    // Only the sideways position changes, so the car loses no distance by being put back.
    return {Config::Game::Lines[SafeLane], car.y, car.z};
}

void GameManager::PutCarOnSafeLane(const std::vector<int>& clearedLanes, int ahead, int behind) {
    mVehicleManager->DeleteVehicles(SafePoint(), clearedLanes, ahead, behind);
    PlayerVehicle->SetPosition(SafePoint());
}

bool GameManager::CanShowNitroWithWathcVideo(bool showOnStart) const {
    // showOnStart gets round the remote switch alone; all the other conditions still hold. The
    // null check must come before the nitro level is read.
    return !IsOnline() && !mIsInitialRace && mVehicleControlInterface &&
           mVehicleControlInterface->GetNitroLevel() <= 0 && QIVAdManager::Instance().IsRewardedAdReady() &&
           (showOnStart || !RemoteConfig::Instance().DisableBuyNitroOnGamePlay());
}

void GameManager::OnRewardedAdReady() {
    if (!mRaceEnded && !mIsLeaving && CanShowNitroWithWathcVideo(false)) {
        mUIManager->ShowNitroWatchAd();
    }
}

void GameManager::OnWathcAdNitroButtonClicked() {
    if (!CanPause() || mGameState == EGameState::ePaused || !QIVAdManager::Instance().IsRewardedAdReady()) {
        return;
    }
    PauseRace(false);
    WatchVideo("GamePlayNitroRewarded", [this](bool watched) {
        if (!watched) {
            // The player comes back from an unfinished video to a pause, not straight into moving
            // traffic.
            ForcedPause();
            return;
        }
        mUIManager->HideNitroWatchAd();
        mVehicleControlInterface->SetNitroLevel(FullNitro);
        StartRace(false);
    });
}

} // namespace vx
