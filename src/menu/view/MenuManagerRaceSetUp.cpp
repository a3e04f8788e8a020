// The pages on which a race is set up: its mode, its road and its options.
#include "engine/widgets/Picture.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/SpriteLibrary.h"
#include "engine/widgets/controls/Slider.h"
#include "foundation/config/Game.h"
#include "foundation/scheduling/DelayedInvoke.h"
#include "localisation/LocalizedStringBuilder.h"
#include "menu/view/Choices.h"
#include "menu/view/MenuManager.h"
#include "menu/view/WidgetSetters.h"
#include "player/GameScenario.h"
#include "player/VehicleInfo.h"
#include "ui/controls/ToggleAnimation.h"
#include "ui/controls/ToggleOnOff.h"
#include "ui/dialogs/UIMessageBox.h"

namespace vx {

namespace {

using Say = LocalizedStringBuilder;
using Toggles = std::vector<Ref<ToggleAnimation>>;

// Leads the player through the set-up of a race: mode, then road or career stage, then options. A
// tap is taken only in the state of its own page, sets eMenuTranstiton, and after a short delay
// stores the pick in mChosen, slides the page out and brings in the next, whose arrival sets the
// new state. The toggles, locks and tiles are drawn from mChosen, so it must be up to date before
// a page is shown. Options work differently: they only fire an event.
void CheckOnly(const Toggles& group, int index) {
    for (size_t i = 0; i < group.size(); ++i) {
        group[i]->SetInitialState(int(i) == index);
    }
}

// The lock may be missing from the scene, but the label must exist, as it comes by reference.
void ShowLock(const Ref<Widget>& lock, Label& label, bool isOpen, int price) {
    IfPresent::SetActive(lock, !isOpen);
    label.SetText(std::to_string(price));
}

} // namespace

// mChosen.RaceMode must be a valid index here; SetScenarioInfo clamps it for that reason.
bool MenuManager::IsMode(std::string_view spriteName) const { return Choices::Modes[mChosen.RaceMode] == spriteName; }

// With no vehicle loaded yet, nothing is blocked.
bool MenuManager::IsCarrierBlockedForCurrentVehicle() const {
    return mLoadedVehicleInfo && (mLoadedVehicleInfo->TestMode || mLoadedVehicleInfo->EventMode);
}

void MenuManager::InitializeToggles(const std::string& selectedVehicle, const Scenario& scenario, float traffic) {
    // Comes first because it fills mChosen, which every CheckOnly below reads.
    SetScenarioInfo(scenario, SummaryChange::eNone);
    CheckOnly(TimeOfDays, mChosen.TimeOfDay);
    CheckOnly(WayTypes, mChosen.WayType);
    CheckOnly(RaceModes, mChosen.RaceMode);
    CheckOnly(Levels, mChosen.Level);
    CheckOnly(MultiplayerRaceTypes, mChosen.MultiplayerType);
    // The value goes to the slider as it is, whereas ShowOptionsPage first turns a density into a
    // share of the range.
    TrafficDensitySlider->SetValue(traffic);
    SeletedVehicleSprite->SetSpriteName(selectedVehicle);
}

void MenuManager::KeepBlockedCarOutOfCareer() {
    const bool blocked = IsCarrierBlockedForCurrentVehicle();
    // The first toggle is taken to be the career's, so that one must stay at the front of
    // RaceModes.
    RaceModes.front()->AnimatonEnabled = !blocked;
    if (blocked && IsMode(Choices::Career)) {
        // The choice, its tile and the scenario change together; if one were left out, the race
        // could differ from what the menu shows.
        mChosen.RaceMode = Choices::IndexOf(Choices::Modes, Choices::Infinite);
        SeletedModeSprite->SetSpriteName(Choices::Infinite);
        GameScenario::Instance().SetModeType(GameScenario::EModeType::eINFINITE);
    }
}

void MenuManager::ShowModePage(float delay, Action onComplete) {
    // Runs before the toggles are set, so that they mark the corrected mode and not a blocked
    // career.
    KeepBlockedCarOutOfCareer();
    CheckOnly(RaceModes, mChosen.RaceMode);
    mSlides.Show(ModeSelectionMenu, Beat, delay, std::move(onComplete));
}

void MenuManager::OnCarrierModeClicked() {
    // A blocked car gets a message instead of the mode, and the menu state is left alone, so
    // another mode can be tapped afterwards.
    if (IsCarrierBlockedForCurrentVehicle()) {
        return UIMessageBox::Instance().ShowWithOneButton(Say::FreeTrial(), Say::YouCanNotRaceWithTestVehicle(),
                                                          Say::Done());
    }
    OnCommonRaceModeClicked(Choices::Career, MenuConfig::ModeAndLevelDirectSelectionDelay);
}

void MenuManager::OnInfiniteModeClicked() {
    OnCommonRaceModeClicked(Choices::Infinite, MenuConfig::ModeAndLevelDirectSelectionDelay);
}

void MenuManager::OnAgainstTimeModeClicked() {
    OnCommonRaceModeClicked(Choices::AgainstTime, MenuConfig::ModeAndLevelDirectSelectionDelay);
}

void MenuManager::OnFreeDriveModeClicked() {
    OnCommonRaceModeClicked(Choices::FreeRide, MenuConfig::ModeAndLevelDirectSelectionDelay);
}

void MenuManager::OnMultiplayerModeClicked() {
    OnCommonRaceModeClicked(Choices::Online, MenuConfig::ModeAndLevelDirectSelectionDelay);
}

void MenuManager::OnCommonRaceModeClicked(const std::string& spriteName, float delay,
                                          bool disableNavigateToScenatioPage) {
    if (mMenuState != eModeSelecttion) {
        return;
    }
    PlayButtonSound();
    SetNextButtonState(true);
    // From here a second tap fails the test above, so only the first one counts during the delay.
    mMenuState = eMenuTranstiton;
    // The name is copied into the action, since the caller's string may be gone when the delay
    // ends.
    DelayedInvoke(this, delay, [=, this] { ChooseMode(spriteName, delay, disableNavigateToScenatioPage); });
}

void MenuManager::ChooseMode(const std::string& spriteName, float delay, bool disableNavigateToScenatioPage) {
    // An empty name keeps the mode already chosen and simply moves on with it.
    if (!spriteName.empty()) {
        mChosen.RaceMode = Choices::IndexOf(Choices::Modes, spriteName);
    }
    SeletedModeSprite->SetSpriteName(Choices::Modes[mChosen.RaceMode]);
    // A career has a stage where the other modes have a road and options. The labels that do not
    // fit leave now; OpenPageOfMode brings in those that do.
    if (IsMode(Choices::Career)) {
        mSlides.Hide(OptionsLabel, Beat);
        mSlides.Hide(TrackLabel, Beat);
    } else {
        mSlides.Hide(LevelLabel, Beat);
    }
    // Every mode needs the connection, not just the online one. The mode page is still on screen
    // here, and both ways out of the message restore its state; without that it would ignore every
    // further tap.
    if (!mIsAuthenticatedAndInternetConnectionOk) {
        return UIMessageBox::Instance().ShowWithOneButton(Say::NoConnection(), Say::YouNeedToBeConnected(), Say::Done(),
                                                          Enter(eModeSelecttion), Enter(eModeSelecttion));
    }
    // Reads the mode from mChosen, so it must follow the choice above.
    SetOtherModesRaeInfo();
    mSlides.Hide(ModeSelectionMenu, Beat, Pause, [=, this] { OpenPageOfMode(delay, disableNavigateToScenatioPage); });
}

void MenuManager::OpenPageOfMode(float delay, bool disableNavigateToScenatioPage) {
    const bool career = IsMode(Choices::Career);
    // The flag holds back only the move of the mark; the page itself opens all the same.
    if (!disableNavigateToScenatioPage) {
        NavigateToScenarioPage(career ? Step::eStage : Step::eRoad, Beat, delay);
    }
    ShowDescriptionOfMode();
    if (career) {
        ShowRaceLabel(true);
        mSlides.Show(LevelLabel, Beat, Pause);
        mSlides.Show(CarrierSelectionMenu, Beat, Pause, Enter(eCarrierLevelSelection));
        return OnCarrierModeSelected.Fire();
    }
    OnModeSelected.Fire();
    mSlides.Show(TrackLabel, Beat, Pause);
    mSlides.Show(OptionsLabel, Beat, Pause);
    ShowRoadPage(Enter(eTrackSelection));
}

void MenuManager::ShowRoadPage(Action onComplete) {
    // The evening and night locks depend on the road, so they are refreshed each time the page is
    // about to appear.
    RefreshLocks();
    CheckOnly(Levels, mChosen.Level);
    mSlides.Show(TrackSelectionMenu, Beat, Pause, std::move(onComplete));
}

// The names passed here and below must be entries of Choices::Roads, where ChooseLevel looks them
// up.
void MenuManager::OnHighwayClicked() { OnCommonLevelClicked("HighWay", MenuConfig::ModeAndLevelDirectSelectionDelay); }

void MenuManager::OnDesertClicked() { OnCommonLevelClicked("Desert", MenuConfig::ModeAndLevelDirectSelectionDelay); }

void MenuManager::OnCityClicked() { OnCommonLevelClicked("City", MenuConfig::ModeAndLevelDirectSelectionDelay); }

void MenuManager::OnCommonLevelClicked(const std::string& spriteName, float delay) {
    if (mMenuState != eTrackSelection) {
        return;
    }
    PlayButtonSound();
    mMenuState = eMenuTranstiton;
    DelayedInvoke(this, delay, [=, this] { ChooseLevel(spriteName, delay); });
}

void MenuManager::ChooseLevel(const std::string& spriteName, float delay) {
    // As with the mode, an empty name goes on with the road already chosen.
    if (!spriteName.empty()) {
        mChosen.Level = Choices::IndexOf(Choices::Roads, spriteName);
    }
    // Evening and night are opened for each road separately, so a time that was open on the last
    // road may be locked on this one. The call must follow the change of mChosen.Level, which
    // OpenTimeOfDay reads.
    OnTimeOfDayChanged.Fire(OpenTimeOfDay(), false);
    OnTrackSelected.Fire();
    mSlides.Hide(TrackSelectionMenu, Beat, Pause, [this, delay] {
        NavigateToScenarioPage(Step::eOptions, Beat, delay);
        ShowOptionsPage(Enter(eScenerioOptionsSelection));
    });
}

// Gives the chosen time if it is open on this road, otherwise the nearest earlier one that is.
// Midnight with the night locked fails the first test, and the second gives Evening if that is
// open, otherwise Morning. Morning needs no unlocking, so there is always an answer, and it is
// never later than the choice.
int MenuManager::OpenTimeOfDay() const {
    constexpr int Morning = 0, Evening = 1, Midnight = 2;
    if (mChosen.TimeOfDay == Midnight && mTrackEnabled[Choices::NightOf(mChosen.Level)]) {
        return Midnight;
    }
    return mChosen.TimeOfDay != Morning && mTrackEnabled[Choices::EveningOf(mChosen.Level)] ? Evening : Morning;
}

void MenuManager::ShowOptionsPage(Action onComplete) {
    using namespace Config::Game;
    const bool online = IsMode(Choices::Online);
    // Online, the kind of opponent takes the place of nitro and direction. The density slider
    // belongs to the free ride alone.
    IfPresent::SetActive(UseNitroWidget, !online);
    IfPresent::SetActive(WayTypeWidget, !online);
    IfPresent::SetActive(MultiplayerRaceTypeWidget, online);
    IfPresent::SetActive(TrafficDensityWidget, IsMode(Choices::FreeRide));
    // Choosing a mode may have changed the density and the direction.
    const float density = GameScenario::Instance().TrafficDensity();
    // Turns the density into a slider position from 0 to 1: if the limits were 2 and 6, a density
    // of 3 would stand at 0.25.
    TrafficDensitySlider->SetValue(Math::InverseLerp(MinTrafficDensity, MaxTrafficDensity, density));
    CheckOnly(WayTypes, mChosen.WayType);
    CheckOnly(TimeOfDays, mChosen.TimeOfDay);
    CheckOnly(MultiplayerRaceTypes, mChosen.MultiplayerType);
    RefreshLocks();
    ShowRaceLabel(true);
    MoveScenarioInfo(Beat, Pause, FullSummary());
    mSlides.Show(ScenerioOptionsMenu, Beat, Pause, std::move(onComplete));
}

// Reports a new pick and leaves mChosen untouched; the tiles follow once SetScenarioInfo is called
// with the result. A tap on the option already chosen makes no sound and fires nothing.
void MenuManager::ChooseOption(const Event<int, bool>& changed, int chosen, int index) const {
    if (index != chosen) {
        PlayButtonSound();
        changed.Fire(index, true);
    }
}

void MenuManager::OnCommonTimeOfDayClicked(const std::string& spriteName) {
    ChooseOption(OnTimeOfDayChanged, mChosen.TimeOfDay, Choices::IndexOf(Choices::Times, spriteName));
}

void MenuManager::OnCommonWayTypeClicked(const std::string& spriteName) {
    ChooseOption(OnWayTypeChanged, mChosen.WayType, Choices::IndexOf(Choices::Ways, spriteName));
}

void MenuManager::OnCommonMultiplayerTypeClicked(const std::string& spriteName) {
    ChooseOption(OnMultiplayerTypeChanged, mChosen.MultiplayerType, Choices::IndexOf(Choices::Opponents, spriteName));
}

void MenuManager::OnMorningClicked() { OnCommonTimeOfDayClicked("Morning"); }

void MenuManager::OnEveningClicked() { OnCommonTimeOfDayClicked("Evening"); }

void MenuManager::OnMidnightClicked() { OnCommonTimeOfDayClicked("Midnight"); }

void MenuManager::OnOneWayClicked() { OnCommonWayTypeClicked("OneWay"); }

void MenuManager::OnTwoWayClicked() { OnCommonWayTypeClicked("TwoWay"); }

void MenuManager::OnRandomMultiplayerRaceClicked() { OnCommonMultiplayerTypeClicked("RandomUser"); }

// This one picks the FriendUser entry; InviteUser belongs to the link button below.
void MenuManager::OnInviteMultiplayerRaceClicked() { OnCommonMultiplayerTypeClicked("FriendUser"); }

void MenuManager::OnInviteLinkMultiplayerRaceClicked() { OnCommonMultiplayerTypeClicked("InviteUser"); }

void MenuManager::SetTrackEnabled(const PerRoadVariant<bool>& enabled) {
    // Stored first, because RefreshLocks reads it.
    mTrackEnabled = enabled;
    RefreshLocks();
}

void MenuManager::RefreshLocks() {
    const auto show = [this](const Ref<Widget>& lock, const Ref<Label>& price, size_t variant) {
        ShowLock(lock, *price, mTrackEnabled[variant], mTrackPrices[variant]);
    };
    show(DesertPurchaseWidget, DesertPriceLabel, Choices::DesertRoad);
    show(CityPurchaseWidget, CityPriceLabel, Choices::CityRoad);
    // These two locks stand for the chosen road only, so they change meaning whenever
    // mChosen.Level does.
    show(EveningPurchaseWidget, EveningPriceLabel, Choices::EveningOf(mChosen.Level));
    show(NightPurchaseWidget, NightPriceLabel, Choices::NightOf(mChosen.Level));
    for (size_t time = 0; time < TimeOfDayPictures.size(); ++time) {
        // The position in the list is the time of day, so the pictures must lie in the order of
        // Choices::Times, and the library must hold one for each road and time.
        TimeOfDayPictures[time]->SetTexture(
            SpriteLibrary::Find(Choices::PictureOf(mChosen.Level, int(time)))->Source());
    }
}

void MenuManager::SetNitroUsage(bool enabled) {
    // Two pages carry the same switch; both are set so that they never disagree.
    CarrierNitroOnOff->SetState(enabled);
    OptionsNitroOnOff->SetState(enabled);
}

void MenuManager::SetHighScores(int oneWay, int twoWay, int randomMultiplayer, int inviteMultiplayer) {
    const auto show = [](const Ref<Label>& label, int score) {
        // No score yet reads as a dash: 0 gives "-", 1250 gives "1250".
        IfPresent::SetText(label, score > 0 ? std::to_string(score) : "-");
    };
    show(OneWayHighScore, oneWay);
    show(TwoWayHighScore, twoWay);
    show(RandomMultiplayerHighScore, randomMultiplayer);
    show(InviteMultiplayerHighScore, inviteMultiplayer);
    // Two labels share the one score for invited races.
    show(InviteFriendMultiplayerHighScore, inviteMultiplayer);
}

} // namespace vx
