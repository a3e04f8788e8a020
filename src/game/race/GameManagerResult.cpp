// The end of a race: the money is paid, an interstitial may play, and then the result is stored and shown.
#include "game/race/GameManager.h"

#include "contracts/IVehicleControlInterface.h"
#include "foundation/config/Multiplayer.h"
#include "foundation/timers/GameSpeed.h"
#include "game/hud/Hud.h"
#include "game/race/CarrierModeManager.h"
#include "game/race/GameOverInfo.h"
#include "game/race/RaceAccounts.h"
#include "game/race/RaceMode.h"
#include "localisation/LocalizedStringBuilder.h"
#include "player/CarrierInfo.h"
#include "player/PlayerConfig.h"
#include "player/PlayerData.h"
#include "player/RemoteConfig.h"
#include "services/ads/QIVAdManager.h"

#include <fmt/core.h>

namespace vx {

namespace {

using Config::Game::GameOverInfo;
using Words = LocalizedStringBuilder;

// Charged only when an online race is lost and QuitPenaltyMultiplayer is set; it then goes into
// the result as -500.
constexpr int QuitPenalty = 500;
/// After this many seconds the wait for an interstitial can be skipped.
constexpr float AdWaitSeconds = 9;

} // namespace

// The bonus is the tracker's to pay; the race ends the same way either way.
void GameManager::OnCarrierModeCompleted(bool /*withBonus*/) { GameOverInterstitials(); }

// Ends the race in a fixed order: the HUD and the race are stopped, the earnings are booked, then
// an ad may play, and GameOver shows the result. The booking in FillGameOverInfo must not wait for
// the ad.
void GameManager::GameOverInterstitials() {
    namespace Online = Config::Game::Multiplayer;
    // A crash, the clock and a met goal can each end the same race, so the exchange lets the first
    // one through and turns the later ones away. While the race unloads, mRaceEnded is not even
    // set.
    if (mIsUnLoading || std::exchange(mRaceEnded, true)) {
        return;
    }
    mUIManager->HideGamePlayMenu(true);
    if (IsOnline()) {
        // Whatever ended the race, the result must not open under the start pop-up.
        mUIManager->MultiplayerStartMenu->Hide();
    }
    mUIManager->Reset();
    HideBanner();
    // With false even an online race is stopped completely, with its clocks, traffic and opponent,
    // where a player's own pause would only set the car aside.
    PauseRace(false);
    // Only online races are held back by the count. With a limit of 3, a count of 2 is too soon
    // and a count of 3 is not.
    const bool isTooSoon =
        IsOnline() && Online::ConsecutiveRaceCount < RemoteConfig::Instance().MultiplayerRaceCountForAd();
    const bool showsAd = !isTooSoon && MayShowInterstitial();
    FillGameOverInfo();
    if (showsAd) {
        Online::ConsecutiveRaceCount = 0;
        WaitForInterstitial("gameOverInterstitial", 0.8f, [this] { GameOver(); });
    } else {
        GameOver();
    }
}

bool GameManager::MayShowInterstitial() {
    return PlayerData::Instance().AdsEnabled.Get() && QIVAdManager::Instance().CanShowInterstital();
}

// Whichever comes first, the ad's end or the skip button, goes on.
void GameManager::WaitForInterstitial(const std::string& placement, float delay, const Action& then) {
    // Both the waiting screen and the ad get a copy of this action. The flag is shared through a
    // pointer because a plain bool would be copied along, and `then` would run twice.
    const Action goOn = [self = Ref(this), then, isDone = std::make_shared<bool>(false)] {
        if (self && !std::exchange(*isDone, true)) {
            self->mUIManager->HideUIWaitForAds(then);
        }
    };
    mUIManager->ShowUIWaitForAds(AdWaitSeconds, {}, goOn);
    DelayedInvoke(this, delay, [placement, goOn] { QIVAdManager::Instance().ShowInterstitial(placement, {}, goOn); });
}

// Must run once per race and before GameOver, which reads the score stored here. The prize and the
// title are worked out first, PayOut follows, and the stage is completed last.
void GameManager::FillGameOverInfo() {
    mUIManager->HidePauseMenu(0, 0, {}, false);
    mVehicleControlInterface->OnCrashEvent.Unsubscribe(this);
    RaceAccounts::MeasureDriving(*mVehicleControlInterface, RaceTime());

    GameOverInfo& info = GameOverInfo::Instance();
    if (IsCareer()) {
        const bool isMet = mCarrierModeManager->Completed();
        info.MissionCompleted = isMet ? Words::Ok() : Words::No();
        // The price is paid for the first completion only: a stage already Done gives 0 however
        // well it is driven. This has to be read before CompleteStage is called below.
        info.MissionCompletedMoney = isMet && !mSelectedCarrierInfo->Done.Get() ? mSelectedCarrierInfo->Price : 0;
        info.WasInitialRace = mIsInitialRace;
    } else if (IsOnline()) {
        // Stored before ResultTitle is called, which picks the online title from it.
        mIWinMultiplayer = HasWonOnline();
        info.MissionCompleted = mIWinMultiplayer ? Words::Ok() : Words::No();
        info.MissionCompletedMoney =
            mIWinMultiplayer ? Config::Game::MultiplayerWinAward() : (info.QuitPenaltyMultiplayer ? -QuitPenalty : 0);
    }
    info.Score = Score();
    info.GameOverType = ResultTitle();
    RaceAccounts::PayOut();
    // Together with the prize: a game that is closed during the interstitial would pay it again, and lose the bonus.
    if (IsCareer() && mCarrierModeManager->Completed()) {
        RaceAccounts::CompleteStage(*mSelectedCarrierInfo, HasEarnedTimeBonus());
    }
}

// Relies on mIWinMultiplayer and MultiplayerCancelled being settled. A career race that missed its
// goal falls through to the last line, as a free race does.
std::string GameManager::ResultTitle() const {
    if (IsOnline()) {
        const bool wasCancelled = GameOverInfo::Instance().MultiplayerCancelled;
        return mIWinMultiplayer ? Words::YouWin() : (wasCancelled ? Words::Cancelled() : Words::YouLost());
    }
    if (IsCareer() && mCarrierModeManager->Completed()) {
        // The number brings its own space. If the words read "Level" and "Completed", Index 7
        // gives "Level 7 Completed" and the initial race "Level Completed", with no double space.
        const std::string number = mIsInitialRace ? "" : fmt::format("{} ", mSelectedCarrierInfo->Index);
        return fmt::format("{} {}{}", Words::Level(), number, Words::Completed());
    }
    return IsAgainstTheClock() ? Words::TimeIsUp() : Words::Crahsed();
}

void GameManager::GameOver() {
    // The interstitial may have taken a while, so the race can have begun to unload since it
    // ended.
    if (mIsUnLoading) {
        return;
    }
    GameSpeed::Release(GameSpeed::EHolder::eRacePause);
    mGameState = EGameState::eGameOverStart;

    const IVehicleControlInterface& car = *mVehicleControlInterface;
    const bool isGoalMet = IsCareer() && mCarrierModeManager->Completed();
    if (isGoalMet) {
        PresentCareerWin();
    } else if (IsCareer()) {
        mAnalytics.SendLevelFail("timeout");
    } else if (IsOnline()) {
        FinishOnlineRace();
    } else {
        mAnalytics.SendLevelComplete(car.GetDistanceMeters());
    }
    if (CurrentMode() != Mode::eFREE) {
        RaceAccounts::UpdateStats(
            car, {.BestCombo = mScore.MaxCombo(), .Crashes = mNumOfCrash, .IsInitialRace = mIsInitialRace});
    }
    RaceAccounts::UpdateHighScores(GameOverInfo::Instance().Score);

    // A career result can be multiplied only if the goal was met and the race was not the initial
    // one. An online result never can, and in the other modes it always may.
    const bool mayMultiply = IsCareer() ? isGoalMet && !mIsInitialRace : !IsOnline();
    ShowResult(IsAgainstTheClock() ? 0 : 0.3f, mayMultiply, isGoalMet || IsOnline());
}

// Asked twice, once when the bonus is booked and once when it is shown, so both follow one rule:
// the initial race earns none.
bool GameManager::HasEarnedTimeBonus() const { return mCarrierModeManager->CompletedWithBonus() && !mIsInitialRace; }

// Shows and records the win but pays nothing, as CompleteStage has already been called.
void GameManager::PresentCareerWin() {
    CarrierInfo& stage = *mSelectedCarrierInfo;
    if (HasEarnedTimeBonus()) {
        mUIManager->ShowCarrierModeBonusMenu(std::to_string(stage.Bonus), stage.BonusIsOnlineCredit, 0.05f, 2.8f);
    }
    if (!mIsInitialRace) {
        // Keeps the best score: with 1200 stored, a race of 900 leaves 1200.
        stage.Score.Set(std::max(stage.Score.Get(), GameOverInfo::Instance().Score));
    }
    mAnalytics.SendLevelComplete(int(RemainingRaceTime()));
}

void GameManager::ShowResult(float delay, bool offersVideo, bool withEffect) {
    DelayedInvoke(this, delay, [=, this] {
        // Whether a rewarded ad is ready is asked when the menu opens, not when ShowResult is
        // called, since it can change during the delay. The state becomes eGameOver only through
        // the menu's callback.
        mUIManager->ShowGameOverMenu(offersVideo && QIVAdManager::Instance().IsRewardedAdReady(), withEffect,
                                     [this] { mGameState = EGameState::eGameOver; });
    });
}

// The button goes first, so one result cannot be doubled twice by a second press. If the video is
// not watched to its reward, the earnings stay as they were.
void GameManager::OnGameOverWatchVideoButtonClicked() {
    mUIManager->HideGameOverWatchVideoButton();
    WatchVideo("GameOverDuplicateRewarded", [this](bool watched) {
        if (watched) {
            RaceAccounts::MultiplyEarnings(2);
            mUIManager->DuplicateGameOverEarnings();
        }
    });
}

} // namespace vx
