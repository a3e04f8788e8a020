// The result screen: it counts out the race's record, Config::Game::GameOverInfo, and offers the ways to go on.
#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "ui/animation/PositionAnimatedEnable.h"
#include "ui/animation/ScaleAnimatedEnable.h"

#include <string>

namespace vx {

class Button;
class IMenuSoundInterface;
class Label;
class Picture;
class Typewriter;
class UIGameOverVideoAdGame;

class UIGameOverManager final : public Component {
public:
    Ref<Label> GameOverLabel;
    Ref<Typewriter> GameOverTypeWriterEffect;
    Ref<Widget> ScoreLevelGroup;
    Ref<Label> ScoreLabel, LevelLabel;

    Ref<Widget> MoneyGroup;
    /// The money table's lines: what was done, and what it earned.
    Ref<Label> DistanceMeterLabel, DistanceMeterMoneyLabel;
    Ref<Label> SpeedingMeterLabel, SpeedingMeterMoneyLabel;
    Ref<Label> CloseOvertakeLabel, CloseOvertakeMoneyLabel;
    Ref<Label> OppositeLineLabel, OppositeLineMoneyLabel, OppositeLineLabelPF;
    Ref<Label> MissionCompletedLabel, MissionCompletedMoneyLabel, MissionCompletedLabelText;
    Ref<Label> TotalMoneyEarnedLabel;
    Ref<Label> BonusLabel1, BonusLabel2, CashDoublerLabel;
    /// The career's time bonus, in gold and in online credits. Each is its badge's amount.
    Ref<Widget> CarrierModeBonus, CarrierModeBonusCredits;
    Ref<Label> CarrierModeBonusLabel, CarrierModeBonusCreditsLabel;

    Ref<Widget> MultiplayerWidget;
    Ref<Label> PlayerNameLabel, PlayerWinnerLabel, PlayerStatus;
    Ref<Picture> PlayerAvatar;
    Ref<Sprite> PlayerVehicleSprite, PlayerGlowSprite;
    Ref<Label> OpponentNameLabel, OpponentWinnerLabel, OpponentStatus;
    Ref<Picture> OpponentAvatar;
    Ref<Sprite> OpponentVehicleSprite, OpponentGlowSprite;

    Ref<Widget> MainButtonGroup;
    Ref<Widget> HomeButton, CarrierContinueButton, TutorialContinueButton, RestartButton, ShareButton;
    Ref<Button> RaceAgainButton;
    /// Doubles the money for a video. The mini-game has taken its place, so nothing shows it.
    Ref<Widget> GameOverWatchVideoButton;
    Ref<UIGameOverVideoAdGame> GameOveerWatchVideoAdGame;

    void SetSoundInterface(IMenuSoundInterface* sound);

    /// Calls back when the buttons have arrived.
    void Show(float duration, float delay, bool showWatchVideo, bool withEffect = false, Action onComplete = {});
    void Hide(float duration, float delay, Action onComplete = {});

    /// These count the total up to the record's, which the caller has raised already.
    void DuplicateEarning(float duration) { MultiplyEarnings(duration, 2); }
    void MultiplyEarnings(float duration, int multiplier);
    void HideWatchVideoButton(float duration);
    void ShowCarrierModeBonusMenu(const std::string& bonus, bool bonusIsOnlineCredit, float duration, float delay);

    // Online races.
    void SetPlayerStatus(const std::string& text);
    void SetOpponentStatus(const std::string& text);
    void SetRaceAgainState(bool enabled);
    /// For the rest of the scene.
    void HideRaceAgainButton();

    void OnCreate() override;

private:
    struct Pace {
        float Duration, Delay;
    };
    /// A line that slides in beside the table, and the total that it leads to.
    struct Raise {
        PositionAnimatedEnable* Slide;
        int Total;
    };

    void ShowTitle(Pace pace, bool withEffect);
    void ShowScore(Pace pace);
    void ShowOnlineResult(Pace pace);
    void ChooseButtons();
    void ShowButtons(Pace pace, Action onComplete);
    void OfferMultiplier(Pace pace, Action onClosed);
    void WatchMultiplierVideo();

    // UIGameOverMoney.cpp
    void CountMoney(Pace pace, float countTime, const Action& onComplete);
    std::vector<Raise> Raises();
    void CountRaises(std::vector<Raise> raises, int from, Pace pace, float countTime, const Action& onComplete);
    void CountTotal(int from, int to, float seconds, Action onComplete = {}) const;
    void PlayCashSound(float delay, float seconds);

    PositionAnimatedEnable mMainButtonGroupAE, mScoreLevelGroupAE, mMoneyGroupAE, mGameOverLabelAE, mMultiplayerAE;
    PositionAnimatedEnable mGameOverWatchVideoAE, mBonusLabel1AE, mBonusLabel2AE, mCashDoublerLabel2AE;
    ScaleAnimatedEnable mCarrierModeBonusLabelAE, mCarrierModeBonusCreditsLabelAE;
    Ref<IMenuSoundInterface> mSound;
    bool mHideRaceAgainbutton = false;
};

} // namespace vx
