/*
 * Runs the result screen: it fills the labels from GameOverInfo and slides the groups in and out.
 * Show starts a chain of callbacks in which the money slides in and is counted, a rewarded video
 * may be offered, and only then do the buttons appear. OnCreate has to run first, since it builds
 * the slides that the other methods play. A watched video changes the record through RaceAccounts
 * while the screen is open, so values that may change are read late.
 */
#include "game/results/UIGameOverManager.h"

#include "engine/scene/Object.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Picture.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Typewriter.h"
#include "engine/widgets/controls/Button.h"
#include "foundation/scheduling/DelayedInvoke.h"
#include "game/race/GameOverInfo.h"
#include "game/race/RaceAccounts.h"
#include "game/results/UIGameOverVideoAdGame.h"
#include "localisation/LocalizedStringBuilder.h"
#include "player/PlayerConfig.h"
#include "services/ads/QIVAdManager.h"
#include "ui/animation/PointsCounter.h"
#include "ui/animation/Slides.h"
#include "ui/sound/IMenuSoundInterface.h"

namespace vx {

namespace {

using Config::Game::GameOverInfo;
using Words = LocalizedStringBuilder;

constexpr const char* MultiplierPlacement = "GameOverMultiplyRewarded";
constexpr auto Whole = PointsCounter::EPointsCounterFormat::INTEGER;

/// One player's card of an online race.
struct Side {
    Ref<Label> NameLabel, WinnerLabel;
    Ref<Picture> Avatar;
    Ref<Sprite> VehicleSprite, GlowSprite;
};

void FillSide(const Side& side, const std::string& name, const std::string& car, std::shared_ptr<Texture> avatar,
              bool hasWon) {
    const GameOverInfo& info = GameOverInfo::Instance();
    // A win stands even if the race was also cancelled. Otherwise a cancelled race has no winner,
    // and both cards say so.
    const bool isVoid = info.MultiplayerCancelled && !info.MultiplayerWin;
    side.NameLabel->SetText(name);
    side.VehicleSprite->SetSpriteName(car);
    side.Avatar->SetTexture(std::move(avatar));
    side.WinnerLabel->SetText(isVoid ? Words::Cancelled() : (hasWon ? Words::Winner() : Words::Loser()));
    // The opponent's card is passed the opposite of the player's win, so without the second check
    // it would glow after a cancelled race.
    side.GlowSprite->Owner().SetActive(hasWon && !isVoid);
}

} // namespace

void UIGameOverManager::OnCreate() {
    mMainButtonGroupAE = Slides::ToBottom(MainButtonGroup);
    mGameOverWatchVideoAE = Slides::ToBottom(GameOverWatchVideoButton);
    mScoreLevelGroupAE = Slides::ToTop(ScoreLevelGroup);
    mGameOverLabelAE = Slides::ToTop(GameOverLabel);
    mMultiplayerAE = Slides::ToTop(MultiplayerWidget);
    mMoneyGroupAE = Slides::ToLeft(MoneyGroup);
    // Each bonus line slides with the plate that it is written on.
    mBonusLabel1AE = Slides::ToRight(BonusLabel1->ParentWidget());
    mBonusLabel2AE = Slides::ToRight(BonusLabel2->ParentWidget());
    mCashDoublerLabel2AE = Slides::ToRight(CashDoublerLabel->ParentWidget());
    mCarrierModeBonusLabelAE = ScaleAnimatedEnable(CarrierModeBonus, {1, 0, 1});
    mCarrierModeBonusCreditsLabelAE = ScaleAnimatedEnable(CarrierModeBonusCredits, {1, 0, 1});
}

void UIGameOverManager::SetSoundInterface(IMenuSoundInterface* sound) {
    mSound = sound;
    GameOveerWatchVideoAdGame->SetSoundInterface(sound);
}

void UIGameOverManager::Show(float duration, float delay, bool showWatchVideo, bool withEffect, Action onComplete) {
    const Pace pace{duration, delay};
    const GameOverInfo& info = GameOverInfo::Instance();
    ShowTitle(pace, withEffect);
    ShowScore(pace);
    MissionCompletedLabelText->SetText(Words::MissionCompleted());
    MissionCompletedLabel->SetText(info.MissionCompleted);
    BonusLabel1->SetText(info.Bonus1String);
    BonusLabel2->SetText(info.Bonus2String);
    // Comes after the mission labels are set, because an online race overwrites their texts.
    if (info.isMultiplayerRace) {
        ShowOnlineResult(pace);
    }
    ChooseButtons();

    // Built from the end backwards: each step receives the next as its callback. The pace and
    // onComplete are captured by value, since the steps run after Show has returned.
    const Action showButtons = [=, this, onComplete = std::move(onComplete)] { ShowButtons(pace, onComplete); };
    // With a video on offer, the buttons wait until the offer has closed.
    const Action afterCount = showWatchVideo ? [=, this] { OfferMultiplier(pace, showButtons); } : showButtons;
    // With a duration of 0.3 and a delay of 0.1, the money slides in after 0.5 s, and CountMoney
    // is given a delay of 0.6 s.
    mMoneyGroupAE.Show(
        duration, duration + 2 * delay, {}, [=, this] { CountMoney(pace, 6 * delay, afterCount); }, EaseType::Out);
}

void UIGameOverManager::ShowTitle(Pace pace, bool withEffect) {
    const std::string title = GameOverInfo::Instance().GameOverType;
    if (!withEffect) {
        GameOverLabel->SetText(title);
        Slides::In(mGameOverLabelAE, pace.Duration, pace.Delay);
        return;
    }
    // The label slides in blank, and its text is set only when the slide has ended, so that the
    // title isn't seen before its effect starts.
    GameOverLabel->SetText("");
    Slides::In(mGameOverLabelAE, pace.Duration, 5 * pace.Delay, [=, this] {
        GameOverTypeWriterEffect->SetEnabled(true);
        GameOverLabel->SetText(title);
        TweenedFadeTransition(GameOverLabel, 0, 1, pace.Duration / 2, 0);
        if (mSound) {
            mSound->PlayTypingSound(0.8f);
        }
    });
}

// The driver's points show this race's gain first, and then run on to the lifetime total.
void UIGameOverManager::ShowScore(Pace pace) {
    const GameOverInfo& info = GameOverInfo::Instance();
    // The score and the gain are copied now, so the first count shows the race as it was when the
    // screen opened.
    const auto score = float(info.Score);
    const auto gain = float(info.DriverScoreForRace);
    const float seconds = 3 * pace.Duration;
    // The total is read when it is counted to, since a video's money may have raised it meanwhile.
    const Action countTotal = [=, this] {
        PointsCounter("Level", LevelLabel, Whole, gain, float(GameOverInfo::Instance().DriverScore), seconds);
    };
    const Action countRace = [=, this] {
        PointsCounter("Score", ScoreLabel, Whole, 0, score, seconds);
        // Only this counter carries on to the total. With a gain of 150 and a total of 1350 it
        // runs from 0 to 150, pauses for four delays, and then runs from 150 to 1350.
        PointsCounter("Level", LevelLabel, Whole, 0, gain, seconds, "+",
                      [=, this] { DelayedInvoke(this, 4 * pace.Delay, countTotal); });
    };
    // Shows the total while the group slides in; the count then starts again from zero.
    LevelLabel->SetText(std::to_string(info.DriverScore));
    mScoreLevelGroupAE.Show(
        pace.Duration, pace.Delay, {}, [=, this] { DelayedInvoke(this, 0.2f * pace.Delay, countRace); }, EaseType::Out);
}

void UIGameOverManager::ShowOnlineResult(Pace pace) {
    const GameOverInfo& info = GameOverInfo::Instance();
    // A negative amount is what marks a quit penalty; zero or more keeps the race-won caption.
    const bool isPenalised = info.MissionCompletedMoney < 0;
    MissionCompletedLabelText->SetText(isPenalised ? Words::QuitPenalty() : Words::RaceWon());
    if (isPenalised) {
        MissionCompletedLabel->SetText("*");
    }
    FillSide({PlayerNameLabel, PlayerWinnerLabel, PlayerAvatar, PlayerVehicleSprite, PlayerGlowSprite}, info.PlayerName,
             info.PlayerVehicleName, info.PlayerAvatar, info.MultiplayerWin);
    FillSide({OpponentNameLabel, OpponentWinnerLabel, OpponentAvatar, OpponentVehicleSprite, OpponentGlowSprite},
             info.OpponentName, info.OpponentVehicleName, info.OpponentAvatar, !info.MultiplayerWin);
    Slides::In(mMultiplayerAE, pace.Duration, 2 * pace.Delay);
}

void UIGameOverManager::ChooseButtons() {
    const GameOverInfo& info = GameOverInfo::Instance();
    const bool isOrdinary = !info.isMultiplayerRace && !info.WasInitialRace;
    // Money for the mission means that the stage was completed, so the continue button takes the
    // place of the home button.
    const bool opensNextStage = isOrdinary && info.MissionCompletedMoney > 0;
    // An online race shows this button, unless it was hidden, and the home button. The initial
    // race shows only its own continue button. Any other race shows restart and share, with either
    // home or continue.
    RaceAgainButton->Owner().SetActive(info.isMultiplayerRace && !mHideRaceAgainbutton);
    HomeButton->Owner().SetActive(!info.WasInitialRace && !opensNextStage);
    CarrierContinueButton->Owner().SetActive(opensNextStage);
    TutorialContinueButton->Owner().SetActive(info.WasInitialRace);
    RestartButton->Owner().SetActive(isOrdinary);
    ShareButton->Owner().SetActive(isOrdinary);
}

void UIGameOverManager::ShowButtons(Pace pace, Action onComplete) {
    if (!Config::Game::IsPortrait()) {
        // In landscape the money moves up by the height of the button bar to make room for it. The
        // target is counted from where the group stands now, so this has to wait until its slide
        // has ended.
        const Vec3 raised = MoneyGroup->Owner().LocalPosition() + Axis::Up * MainButtonGroup->Height();
        TweenedPositionTransition(MoneyGroup, raised, pace.Duration, 2 * pace.Delay, {}, {}, EaseType::Out);
    }
    Slides::In(mMainButtonGroupAE, pace.Duration, 2 * pace.Delay, std::move(onComplete));
}

void UIGameOverManager::OfferMultiplier(Pace pace, Action onClosed) {
    // Uses the same placement name as the video itself, so that the offer and the viewing are
    // reported together.
    QIVAdManager::Instance().RewardedOptionAvailable(MultiplierPlacement);
    GameOveerWatchVideoAdGame->Show(
        pace.Duration, 3 * pace.Delay, {}, [this] { WatchMultiplierVideo(); }, std::move(onClosed));
}

void UIGameOverManager::WatchMultiplierVideo() {
    // The coefficient is read before the video starts and captured by value, so the player is paid
    // what was on offer at that moment.
    const int multiplier = GameOveerWatchVideoAdGame->Coefficient();
    QIVAdManager::Instance().ShowRewardedAd(MultiplierPlacement, [self = Ref(this), multiplier](bool watched) {
        // A video that wasn't watched to its reward pays nothing and leaves the screen as it is.
        if (watched) {
            // The money is credited at once and doesn't wait for the animation. The screen follows
            // 0.2 s later, when the record already holds the multiplied amount.
            RaceAccounts::MultiplyEarnings(multiplier);
            DelayedInvoke(self, 0.2f, [self, multiplier] { self->MultiplyEarnings(0.2f, multiplier); });
        }
    });
}

void UIGameOverManager::Hide(float duration, float delay, Action onComplete) {
    for (PositionAnimatedEnable* slide :
         {&mMainButtonGroupAE, &mGameOverWatchVideoAE, &mScoreLevelGroupAE, &mGameOverLabelAE, &mMoneyGroupAE,
          &mCashDoublerLabel2AE, &mBonusLabel1AE, &mMultiplayerAE}) {
        Slides::Out(*slide, duration, delay);
    }
    mCarrierModeBonusLabelAE.Hide(duration, delay, true);
    mCarrierModeBonusCreditsLabelAE.Hide(duration, delay, true);
    // Switched off so that a later title without the effect is shown plainly; ShowTitle enables it
    // again when it is wanted.
    GameOverTypeWriterEffect->SetEnabled(false);
    // Kept out of the loop so that onComplete is handed over once. It has the same duration and
    // delay as the other slides, so it stands for all of them.
    Slides::Out(mBonusLabel2AE, duration, delay, std::move(onComplete));
}

void UIGameOverManager::HideWatchVideoButton(float duration) { Slides::Out(mGameOverWatchVideoAE, duration, 0); }

void UIGameOverManager::ShowCarrierModeBonusMenu(const std::string& bonus, bool bonusIsOnlineCredit, float duration,
                                                 float delay) {
    // Both labels get the text, but only the one for the bonus's currency is shown.
    CarrierModeBonusLabel->SetText(bonus);
    CarrierModeBonusCreditsLabel->SetText(bonus);
    (bonusIsOnlineCredit ? mCarrierModeBonusCreditsLabelAE : mCarrierModeBonusLabelAE).Show(duration, delay);
    // The sound waits for the same delay as the label, so that the two start together.
    DelayedInvoke(this, delay, [this] {
        if (mSound) {
            mSound->PlayAchievementSound();
        }
    });
}

void UIGameOverManager::SetPlayerStatus(const std::string& text) { PlayerStatus->SetText(text); }
void UIGameOverManager::SetOpponentStatus(const std::string& text) { OpponentStatus->SetText(text); }
void UIGameOverManager::SetRaceAgainState(bool enabled) { RaceAgainButton->SetInteractable(enabled); }

void UIGameOverManager::HideRaceAgainButton() {
    // Remembered because ChooseButtons runs on every Show and would otherwise bring the button
    // back; the next line hides one that is already visible.
    mHideRaceAgainbutton = true;
    RaceAgainButton->Owner().SetActive(false);
}

} // namespace vx
