/*
 * Plays the goal text and then the progress panel as a chain of timed steps: the text unfolds,
 * stays, folds away, and after a short breath the panel comes in. mNextStep holds the step that is
 * waiting, so Hide and DropGoalText can break the chain.
 */
#include "game/hud/UICarrierMultiplayerGauge.h"

#include "engine/core/CallIfSet.h"
#include "engine/widgets/Label.h"

namespace vx {

void UICarrierMultiplayerGauge::OnCreate() {
    RaceProgressGauge::OnCreate();
    mRaceInfoAE = ScaleAnimatedEnable(RaceInfoWidget, Folded);
}

void UICarrierMultiplayerGauge::Show(float duration, float delay1, float delay2, Action onComplete1,
                                     Action onComplete2) {
    constexpr float Breath = 0.5f;
    // Later calls skip the goal. Here onComplete1 goes to the panel as its completion, while on
    // the first call it runs just before the panel starts.
    if (std::exchange(mRaceInfoShown, true)) {
        ShowPanel(duration, 0.1f, std::move(onComplete1));
        return;
    }
    // The steps capture by value because they run after Show has returned.
    const Action showPanel = [=, this] {
        CallIfSet(onComplete1);
        ShowPanel(duration, 0, onComplete2);
    };
    const Action hideGoal = [=, this] {
        mRaceInfoAE.Hide(duration, 0, [=, this] { mNextStep = DelayedInvoke(this, Breath, showPanel); });
    };
    DropGoalText();
    mRaceInfoAE.Show(duration, delay1, [=, this] { mNextStep = DelayedInvoke(this, delay2, hideGoal); });
}

void UICarrierMultiplayerGauge::ShowAfterOrientationChange() {
    DropGoalText();
    // A turn counts as having announced the goal, so a later Show brings the panel alone.
    mRaceInfoShown = true;
    ShowPanel(0, 0);
}

void UICarrierMultiplayerGauge::DropGoalText() {
    mNextStep.Cancel();
    Tweens::Stop(RaceInfoWidget->Owner(), TweenKind::eScale);
    RaceInfoWidget->Owner().SetActive(false);
}

void UICarrierMultiplayerGauge::Hide(float duration, float delay) {
    mNextStep.Cancel(); // Or the panel would arrive over the result.
    mRaceInfoAE.Hide(duration, delay, true);
    HidePanel(duration, delay);
}

void UICarrierMultiplayerGauge::SetGaugeMode(bool multiplayer, bool initialRaceMode, CarrierInfo::ECarrierInfoType mode,
                                             const std::string& raceInfo, const std::string& /*vehicle*/, int distance,
                                             int /*time*/, int count) {
    RaceInfoLabel->SetText(raceInfo);
    ChooseLayout(multiplayer, initialRaceMode ? CarrierInfo::ECarrierInfoType::eCheckPoint : mode, distance, count);
}

void UICarrierMultiplayerGauge::ChangeRaceProgressPosition(bool down) const {
    constexpr float Drop = 180;
    // The position is absolute, so repeated calls don't add up.
    RightGaugesParent->Owner().SetLocalPosition({0, down ? -Drop : 0, 0});
}

} // namespace vx
