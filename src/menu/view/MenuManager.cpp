/*
 * Sets up the main menu's panels and decides which page it opens on. The first frame registers a
 * slide for each moving panel, hides those that do not belong to the start, and then either waits
 * on the welcome screen or calls Init. Init opens the career stages, an invitation or the plain
 * main menu, and covers the scene for the first two. From then on mMenuState is the shared record
 * of where the menu is, and OnUpdate compares it with the last frame's value to react to changes.
 */
#include "menu/view/MenuManager.h"

#include "engine/input/Input.h"
#include "engine/widgets/Picture.h"
#include "foundation/Texts.h"
#include "foundation/config/Game.h"
#include "foundation/config/Switches.h"
#include "foundation/scheduling/DelayedInvoke.h"
#include "menu/garage/GarageManager.h"
#include "menu/view/Choices.h"
#include "menu/view/WidgetSetters.h"
#include "player/GameScenario.h"
#include "player/PlayerConfig.h"
#include "player/PlayerData.h"
#include "services/ads/ingame/ServiceHooks.h"
#include "ui/animation/PointsCounter.h"
#include "ui/animation/Slides.h"
#include "ui/sound/IMenuSoundInterface.h"

namespace vx {

namespace {

constexpr float Clearance = 20;
constexpr Vec3 SummaryHideOffset{200, 0, 0};
constexpr int VisitsPerWheel = 7;
constexpr float WheelDelay = 2;

void ShowAmount(Label& label, int amount, bool counts, float seconds) {
    if (!counts) {
        return label.SetText(std::to_string(amount));
    }
    // Counting starts from the number now on the label, or from 0 when its text is not a number.
    const float shown = Texts::ToNumber<float>(label.Text()).value_or(0);
    PointsCounter(label.Owner().Name(), label, PointsCounter::EPointsCounterFormat::INTEGER, shown, float(amount),
                  seconds);
}

} // namespace

void MenuManager::OnFirstFrame() {
    MultiplayerWinAward->SetText(std::to_string(Config::Game::MultiplayerWinAward()));
    // The slides must be registered and the resting positions read before anything is hidden.
    InitializeAnimationEnablers();
    HidePanelsAtStart();
    // The welcome screen ends the set-up here: Init waits for OnPressAnyKeyToContinueClicked, and
    // this visit is not counted towards the wheel.
    if (GameScenario::Instance().WelcomeScenePressContinue) {
        HideRightMenu(0, 0);
        for (const auto& panel : {MainDownMenu, TopLeftMenu, MoneyGroup, NextButton}) {
            mSlides.Hide(panel, 0);
        }
        return mWelcomeFade.Show(0, 0);
    }
    Saved<int>& visits = PlayerData::Instance().ShowLuckyWheelCounter;
    // Init stands first because it must run whatever the count is. On the main menu, counts 0 to 5
    // add one each, and at 6 the wheel is asked for after two seconds with the count left as it
    // is.
    if (Init() && visits.Get() % VisitsPerWheel == VisitsPerWheel - 1) {
        DelayedInvoke(this, WheelDelay, [this] { OpenWheelIfIdle(); });
    } else {
        visits.Add(1);
    }
}

void MenuManager::OnUpdate() {
    if (!Config::Game::ExternalPause && Input::WentDown(Key::eEscape)) {
        OnBackKey();
    }
    // The state can change anywhere between two frames, so its effects are applied here once per
    // change and not by each place that sets it.
    if (mMenuState != mOldMenuState) {
        // Settings are not opened while an online search holds the menu, even after it failed.
        IfPresent::SetInteractable(SettingsButton, mMenuState != eMultiplayerSearching);
    }
    // A transition leaves the mode as it was. The state that follows differs from it, so the mode
    // is then brought up to date.
    if (mMenuState != eMenuTranstiton && mMenuState != mOldMenuState) {
        QIVAnzu::Instance().SetMenuMode(mMenuState != eMainMenu && mMenuState != eGarage);
    }
    // Must come after both comparisons above, which need the previous frame's state.
    mOldMenuState = mMenuState;
}

void MenuManager::InitializeAnimationEnablers() {
    using namespace EaseType;
    using Edge = PositionAnimatedEnable (*)(Ref<Widget>, float);
    // Unless told otherwise, a panel eases out as it appears and eases in as it leaves. The edge
    // is the side of the screen it slides to, and for some panels it depends on portrait or
    // landscape.
    const auto add = [this](Edge edge, std::initializer_list<Ref<Widget>> panels, int show = Out, int hide = In) {
        for (const Ref<Widget>& panel : panels) {
            mSlides.Add(edge(panel, Clearance), show, hide);
        }
    };
    const bool portrait = Config::Game::IsPortrait();
    add(portrait ? Slides::ToLeft : Slides::ToBottom,
        {ModeSelectionMenu, TrackSelectionMenu, CarrierSelectionMenu, ScenerioOptionsMenu, MultiplayerSearchingMenu});
    add(Slides::ToBottom,
        {MainDownMenu, MainDownMenuButtons, NextButton, BackButton, GarageDownMenu, GarageChangeCarButtons});
    add(Slides::ToRight, {MainRightMenu, RateUsButton});
    add(Slides::ToRight, {GarageTuningMainMenu, GarageUnlockMenu}, InOut, InOut);
    add(Slides::ToRight, {WatchVideoButton, GarageTestVehicleMenu}, Out, Out);
    add(Slides::ToLeft, {MainLeftMenu, LuckyWheelButton, GarageLeftMenu, LeftMenuBackGround, ScenarioLine,
                         SelectedScenarioModeWidget, ScenarioLabel, ModeLabel, TrackLabel, LevelLabel, OptionsLabel});
    add(Slides::ToLeft, {FormulaEventButton}, InOut, InOut);
    add(Slides::ToLeft, {GaragePerformanceRating}, Out, InOut);
    add(portrait ? Slides::ToLeft : Slides::ToTop, {GarageUpMenu});
    add(Slides::ToTop, {SettingsMenu, StatsMenu, GiftsMenu});
    add(Slides::ToTop, {GameServicesMenu}, In);
    add(Slides::ToTop, {TopLeftMenu, MoneyGroup}, Out, Out);
    // The two summary panels move by a fixed offset and not to an edge.
    mSlides.Add(PositionAnimatedEnable(ScenarioSelectionInfo, SummaryHideOffset));
    mSlides.Add(PositionAnimatedEnable(ScenarioSelectionInfo2, SummaryHideOffset));
    mFilterFade = FadeAnimatedEnable(FilterSprite);
    mHighlightFade = FadeAnimatedEnable(SelectedScenarioModeHighlightWidget);
    mWelcomeFade = FadeAnimatedEnable(PressAnyKeyToContinueWidget);

    // These are the places at rest, so they are read while nothing has moved yet.
    mSummaryStart = ScenarioSelectionInfo->Owner().LocalPosition();
    // The second panel may be absent from a layout.
    if (ScenarioSelectionInfo2) {
        mDescriptionStart = ScenarioSelectionInfo2->Owner().LocalPosition();
    }
    for (const Step step : {Step::eMode, Step::eRoad, Step::eStage, Step::eOptions}) {
        mStepAnchors[step] = LabelOf(step).Owner().LocalPosition();
    }
}

void MenuManager::HidePanelsAtStart() {
    for (const auto& panel : {LeftMenuBackGround,
                              ModeSelectionMenu,
                              TrackSelectionMenu,
                              CarrierSelectionMenu,
                              ScenerioOptionsMenu,
                              MultiplayerSearchingMenu,
                              BackButton,
                              GarageUpMenu,
                              GarageDownMenu,
                              GarageLeftMenu,
                              GarageChangeCarButtons,
                              GaragePerformanceRating,
                              GarageTuningMainMenu,
                              GarageUnlockMenu,
                              GarageTestVehicleMenu,
                              SettingsMenu,
                              GameServicesMenu,
                              StatsMenu,
                              GiftsMenu,
                              WatchVideoButton}) {
        // A time of 0 puts the panels away at once, with no slide to be seen.
        mSlides.Hide(panel, 0);
    }
    HideSummary(0);
    mFilterFade.Hide(0, 0);
    mWelcomeFade.Hide(0, 0);
    ShowExitEventLabel(false);
    HandleFormulaEventMenuStates(0);
    // These two depend on a condition, so they are set to shown or hidden explicitly.
    mSlides.SetShown(RateUsButton, OffersRating(), 0);
    mSlides.SetShown(LuckyWheelButton, Config::Game::IsRewardedAdEnabled(), 0);
}

bool MenuManager::Init() {
    // Answers true only for the plain main menu. OnFirstFrame relies on this to keep the wheel
    // from opening over the career stages or an invitation.
    ListenToPopUps();
    const GameScenario& scenario = GameScenario::Instance();
    if (mInitialMenuState == eCarrierLevelSelection) {
        CoverSceneAtStart();
        // The stages are judged by the car's rating.
        GarageManager& garage = GarageManager::Instance();
        // The car may already be there or still be loading; in the second case the same method
        // runs when the garage reports it ready, and the cover stays until then.
        if (garage.Vehicle()) {
            OpenCarrierMenuFromStart();
        } else {
            garage.OnLoadedVehicleReadyEvent.Subscribe(this, &MenuManager::OpenCarrierMenuFromStart);
        }
        return false;
    }
    if (scenario.MultiplayerInvitation || scenario.IsInstantJoin) {
        CoverSceneAtStart();
        OpenInvitationFromStart();
        return false;
    }
    ShowRaceLabel(false);
    mMenuState = eMainMenu;
    WarnForRateUs();
    return true;
}

void MenuManager::CoverSceneAtStart() {
    // Holds the menu in transition until the page that opens sets its own state, and meanwhile
    // OnUpdate leaves the menu mode alone.
    mMenuState = eMenuTranstiton;
    mSlides.Show(BackButton, 0);
    ShowExitEventLabel(false);
    HideRightMenu(0, 0);
    mSlides.Hide(WatchVideoButton, 0);
    CoverScene(0, 0);
    OnDisableMainCamera.Fire();
    ShowLeftBackground(0, 0);
}

void MenuManager::OpenCarrierMenuFromStart() {
    // Listens for one car only; otherwise each later change of car in the garage would throw the
    // player back to the career stages.
    GarageManager::Instance().OnLoadedVehicleReadyEvent.Unsubscribe(this, &MenuManager::OpenCarrierMenuFromStart);
    mChosen.RaceMode = Choices::IndexOf(Choices::Modes, Choices::Career);
    ShowSummary(Beat / 2, 0, false);
    mMenuState = eModeSelecttion;
    NavigateToScenarioPage(Step::eStage, Beat, Beat / 2, true);
    OnCommonRaceModeClicked(Choices::Career, Beat / 2, true);
}

void MenuManager::OnPressAnyKeyToContinueClicked() {
    // Taking the flag down at once makes a second press do nothing, and lets the next first frame
    // go straight to Init.
    if (!std::exchange(GameScenario::Instance().WelcomeScenePressContinue, false)) {
        return;
    }
    OnWellcomeSceneClosed.Fire();
    mWelcomeFade.Hide(Beat, 0);
    ShowRightMenu(Beat, 0);
    // Brings back the same four panels that OnFirstFrame hid for the welcome screen.
    for (const auto& panel : {MainDownMenu, TopLeftMenu, MoneyGroup, NextButton}) {
        mSlides.Show(panel, Beat);
    }
    // The answer is not used, so the wheel does not open by itself after the welcome screen.
    Init();
}

void MenuManager::SetCash(int cash, bool withEffect, bool withSound, float animationTime) {
    ShowAmount(*CashLabel, cash, withEffect, animationTime);
    if (withSound && SoundController) {
        SoundController->Get<IMenuSoundInterface>()->PlayCashSound(animationTime);
    }
    // The reward is refreshed after each change of cash; SetGold has no such step.
    UpdateCashReward();
}

void MenuManager::SetGold(int gold, bool withEffect, bool withSound, float animationTime) {
    ShowAmount(*CoinLabel, gold, withEffect, animationTime);
    if (withSound && SoundController) {
        SoundController->Get<IMenuSoundInterface>()->PlayGoldSound(animationTime);
    }
}

void MenuManager::SetPlayerInfo(std::shared_ptr<Texture> avatar, const std::string& playerName) {
    // A missing picture or an empty name leaves what is already shown, so either can be updated
    // alone.
    if (avatar) {
        AvatarTexture->SetTexture(std::move(avatar));
    }
    if (!playerName.empty()) {
        PlayerNameLabel->SetText(playerName);
    }
}

void MenuManager::SetDailyBonusAnimationEnabled(bool enabled) {
    DailyBonusButtonAnimation->SetEnabled(enabled);
    if (!enabled) {
        // The animation can stop in mid-swing, so the button is set upright again.
        DailyBonusButtonAnimation->Owner().SetLocalRotation(NoRotation);
    }
}

} // namespace vx
