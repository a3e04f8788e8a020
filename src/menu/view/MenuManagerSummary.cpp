// The strip that sums the choices up, and the names of the steps with their mark.
#include "engine/core/CallIfSet.h"
#include "engine/widgets/Sprite.h"
#include "foundation/scheduling/DelayedInvoke.h"
#include "localisation/LocalizedStringBuilder.h"
#include "menu/view/Choices.h"
#include "menu/view/MenuManager.h"
#include "menu/view/WidgetSetters.h"

namespace vx {

namespace {

using Say = LocalizedStringBuilder;

// Draws the strip of tiles that repeats the player's choices, and the row of step names with a
// mark on the current one. SetScenarioInfo clamps and stores the choices in mChosen, then changes
// the tiles at once or while the strip is drawn back. MoveScenarioInfo works out each place from a
// fixed start, and NavigateToScenarioPage moves the mark to the anchor of a step. Fades and
// delayed moves are kept in members, so a new one can cancel the old.
constexpr Color OtherStepTint = Color::Bytes(72, 72, 72);
constexpr Color GoldTint = Color::Bytes(255, 196, 39);
// Added to the width of the text as a whole, not on each side: a name 140 wide gets a highlight of
// 200.
constexpr float HighlightPadding = 60;

// Keeps an index inside a list of count entries: with 3 entries, 5 becomes 2 and -1 becomes 0. The
// list must not be empty, or the upper bound would fall below the lower one.
int Within(int index, size_t count) { return std::clamp(index, 0, int(count) - 1); }

} // namespace

void MenuManager::CoverScene(float duration, float delay) {
    mIsSceneUncovered = false;
    // A fade from HideSummary ends by switching this background off, so it must not outlive this
    // call.
    mBackGroundFade.Cancel();
    IfPresent::SetActive(ScenarioSelectionBackGround, true);
    // Set at once so that the background does not show at its old strength during the delay.
    ScenarioSelectionBackGround->SetAlpha(0);
    mBackGroundFade = TweenedFadeTransition(ScenarioSelectionBackGround, 0, 1, duration, delay);
}

void MenuManager::ShowSummary(float duration, float delay, bool marksFirstStep) {
    const bool career = IsMode(Choices::Career);
    for (const Ref<Widget>& part : std::initializer_list<Ref<Widget>>{ScenarioSelectionInfo, ScenarioSelectionInfo2,
                                                                      ScenarioLabel, ScenarioLine, ModeLabel}) {
        mSlides.Show(part, duration, delay);
    }
    mSlides.SetShown(LevelLabel, career, duration, delay);
    mSlides.SetShown(TrackLabel, !career, duration, delay);
    mSlides.SetShown(OptionsLabel, !career, duration, delay);
    // OpenInvitationFromStart passes false, because it puts the mark straight on the options a
    // little later.
    if (marksFirstStep) {
        NavigateToScenarioPage(Step::eMode, duration, delay, true);
    }
}

void MenuManager::HideSummary(float duration, Action onComplete) {
    // Set when the fade begins, not when it ends.
    mIsSceneUncovered = true;
    // Hides the labels of every mode, so it does not matter which mode was shown.
    for (const Ref<Widget>& part : std::initializer_list<Ref<Widget>>{
             ScenarioSelectionInfo, ScenarioSelectionInfo2, ScenarioLabel, ScenarioLine, ModeLabel, TrackLabel,
             LevelLabel, OptionsLabel, SelectedScenarioModeWidget}) {
        mSlides.Hide(part, duration);
    }
    // A mark still waiting to move would otherwise appear after the strip has gone.
    mMarkMove.Cancel();
    mHighlightFade.Hide(duration / 2, 0);
    mBackGroundFade.Cancel();
    const auto uncovered = [this, onComplete = std::move(onComplete)] {
        for (const auto& part : {ScenarioSelectionBackGround, ScenarioSelectionInfo, ScenarioSelectionInfo2}) {
            IfPresent::SetActive(part, false);
        }
        CallIfSet(onComplete);
    };
    mBackGroundFade = TweenedFadeTransition(ScenarioSelectionBackGround, 1, 0, duration, 0, uncovered);
}

// Exactly one of the three descriptions is on at a time; the tile for the opponent goes with the
// online one.
void MenuManager::ShowDescriptionOfMode() {
    const bool career = IsMode(Choices::Career);
    const bool online = IsMode(Choices::Online);
    IfPresent::SetActive(SeletedOptions3Sprite, online);
    IfPresent::SetActive(CarrierModeInfoMainWidget, career);
    IfPresent::SetActive(MultiplayerModeInfoMainWidget, online);
    IfPresent::SetActive(OtherModeInfoMainWidget, !career && !online);
}

void MenuManager::ShowChoices() {
    SeletedModeSprite->SetSpriteName(Choices::Modes[mChosen.RaceMode]);
    SeletedLevelSprite->SetSpriteName(Choices::Roads[mChosen.Level]);
    SeletedOptions1Sprite->SetSpriteName(Choices::Times[mChosen.TimeOfDay]);
    SeletedOptions2Sprite->SetSpriteName(Choices::Ways[mChosen.WayType]);
    SeletedOptions3Sprite->SetSpriteName(Choices::Opponents[mChosen.MultiplayerType]);
}

float MenuManager::FullSummary() const {
    return IsMode(Choices::Online) || IsMode(Choices::Career) ? SummaryPlace::Long : SummaryPlace::Options;
}

void MenuManager::SetScenarioInfo(const Scenario& scenario, SummaryChange change, bool withAnimation, Action onSet) {
    // The choices change here even when the tiles wait for the animation, so IsMode and
    // FullSummary already answer for the new ones.
    mChosen = {.TimeOfDay = Within(scenario.TimeOfDay, TimeOfDays.size()),
               .WayType = Within(scenario.WayType, WayTypes.size()),
               .RaceMode = Within(scenario.RaceMode, RaceModes.size()),
               .MultiplayerType = Within(scenario.MultiplayerType, MultiplayerRaceTypes.size()),
               .Level = Within(scenario.Level, Levels.size())};
    const auto apply = [this, onSet = std::move(onSet)] {
        ShowChoices();
        CallIfSet(onSet);
    };
    if (!withAnimation) {
        return apply();
    }
    // The strip draws back until the tile that changes is off the screen.
    const auto shift = [this, &apply](float hidingPlace) {
        // The way back and the way out take 1.5 beats each with a pause of 0.1 between, 3.1 in
        // all. The inner action copies apply, as the local one is gone by the time the strip
        // arrives.
        MoveScenarioInfo(1.5f * Beat, 0, hidingPlace, [this, apply] {
            apply();
            MoveScenarioInfo(1.5f * Beat, 0.1f * Beat, FullSummary());
        });
    };
    switch (change) {
    case SummaryChange::eCarrierLevel:
        // At less than two units from its start the strip counts as drawn in: the tiles change at
        // once and it slides out. Farther out, it has to draw back first.
        if (std::abs(ScenarioSelectionInfo->Owner().LocalPosition().x - mSummaryStart.x) >= 2) {
            return shift(SummaryPlace::Roads);
        }
        apply();
        return MoveScenarioInfo(Beat, 0, SummaryPlace::Long);
    case SummaryChange::eTimeOfDay: return shift(SummaryPlace::BeforeTime);
    case SummaryChange::eWayType: return shift(SummaryPlace::BeforeWay);
    case SummaryChange::eMultiplayerType: return shift(SummaryPlace::BeforeOpponent);
    // The strip only moves here; ChooseMode sets the tile of the mode itself.
    case SummaryChange::eModeSelection: return MoveScenarioInfo(Beat, 0, SummaryPlace::Roads);
    case SummaryChange::eNone: break;
    }
}

void MenuManager::MoveScenarioInfo(float duration, float delay, float tiles, Action onComplete) {
    const auto move = [=](const Ref<Widget>& strip, Vec3 start, float by, Action done) {
        // Counted from the start and not from the present place, so repeated calls do not add up:
        // with a shift of 100, three tiles always end 300 from the start.
        const Vec3 to = start + Axis::Right * (MenuConfig::ScenerioInfoShift * by);
        TweenedPositionTransition(strip, to, duration, delay, std::move(done), {}, EaseType::Out);
    };
    if (ScenarioSelectionInfo2) {
        // The description takes its share of the way on its own line.
        const bool career = IsMode(Choices::Career);
        const float description = career ? SummaryPlace::StageDescription : SummaryPlace::ModeDescription;
        // Upright, the road page's title lies under the description: it goes with any page before the last.
        if (tiles <= SummaryPlace::Options) {
            // The two strips share the distance. With a description of 2 and tiles of 1, the
            // description goes by -2 and the summary by 3.
            move(ScenarioSelectionInfo2, mDescriptionStart, -description, {});
            tiles += description;
        } else if (tiles >= SummaryPlace::Roads) {
            move(ScenarioSelectionInfo2, mDescriptionStart, 0, {});
        }
    }
    // Only this strip reports the end of the move; the description moves without a callback.
    move(ScenarioSelectionInfo, mSummaryStart, tiles, std::move(onComplete));
}

Label& MenuManager::LabelOf(Step step) const {
    // The labels must stand in the order of the values of Step, which serves as the index.
    return *std::array{ModeLabel, TrackLabel, LevelLabel, OptionsLabel}[size_t(step)];
}

void MenuManager::NavigateToScenarioPage(Step step, float duration, float delay, bool appears) {
    // A scene with this widget has a mark that slides to the anchor; without it, the names are
    // tinted and a highlight fades out and in again.
    if (SelectedScenarioModeWidget) {
        if (appears) {
            return mSlides.Show(SelectedScenarioModeWidget, duration, delay);
        }
        TweenedPositionTransition(SelectedScenarioModeWidget, mStepAnchors[step], duration, delay, {}, {},
                                  EaseType::Out);
        return;
    }
    constexpr float TimeToAppear = 0.2f;
    // With a delay of 0.4 the wait is 0.2, or 0.4 when the mark first appears. The options step
    // doubles it below.
    const float wait = delay / 2 + (appears ? TimeToAppear : 0);
    const float fade = appears ? 0 : duration / 2;
    for (const auto& [other, anchor] : mStepAnchors) {
        Label& label = LabelOf(other);
        const Color tint = other == step ? Colors::White : OtherStepTint;
        if (label.Owner().IsActive()) {
            TweenedColorToTransition(label, tint, 2 * fade, delay);
        } else {
            // A hidden label has nothing to animate, so it takes its tint at once and is right
            // when it is shown.
            label.SetTint(tint);
        }
    }
    // Runs when the old highlight has faded out, so the change of width and place is not seen.
    const auto jump = [=, this] {
        SelectedScenarioModeHighlightSubWidget->SetWidth(LabelOf(step).PrintedSize().x + HighlightPadding);
        SelectedScenarioModeHighlightWidget->Owner().SetLocalPosition(mStepAnchors[step]);
        mHighlightFade.Show(fade, delay / 2);
    };
    // Drops a move still waiting, so after quick changes the mark goes only to the last step.
    mMarkMove.Cancel();
    mMarkMove.InvokeLater(this, step == Step::eOptions ? 2 * wait : wait, [=, this] {
        mHighlightFade.Cancel(SelectedScenarioModeHighlightWidget->Owner().IsActiveSelf());
        mHighlightFade.Hide(fade, 0, jump);
    });
}

void MenuManager::SetCarrierRaceInfo(const std::string& mainText, const std::string& priceText,
                                     const std::string& price, const std::string& bonusText, const std::string& bonus,
                                     bool isOnlineCredit) {
    CarrierModeMainLabel->SetText(mainText);
    CarrierModePriceTextLabel->SetText(priceText);
    CarrierModePriceLabel->SetText(price);
    CarrierModeBonusTextLabel->SetText(bonusText);
    CarrierModeBonusLabel->SetText(bonus);
    // The texts arrive ready made; only the icon and the tint of the arrow depend on the kind of
    // reward.
    CarrierModeBonusSprite->SetSpriteName(isOnlineCredit ? "onlineCoin" : "goldIcon");
    CarrierModeBonusArrowSprite->SetTint(isOnlineCredit ? Colors::White : GoldTint);
}

void MenuManager::SetOtherModesRaeInfo() {
    const auto show = [this](const std::string& name, const std::string& first, const std::string& second) {
        OthersModeMainLabel->SetText(name);
        OthersModeInfoLabel1->SetText("-" + first);
        OthersModeInfoLabel2->SetText("-" + second);
    };
    // Career and online match none of these and leave the old text in place, which
    // ShowDescriptionOfMode hides in both modes.
    if (IsMode(Choices::Infinite)) {
        show(Say::InfiniteMode(), Say::DruveUntilYouCrash(), Say::ScorePointsEarnCash());
    } else if (IsMode(Choices::AgainstTime)) {
        show(Say::AgainstTimeMode(), Say::DriveFor100Seconds(), Say::ScoreAsMuchAsYouCan());
    } else if (IsMode(Choices::FreeRide)) {
        show(Say::FreeMode(), Say::DriveWithoutFear(), Say::CrashKeepGoing());
    }
}

} // namespace vx
