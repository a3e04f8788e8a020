// Next, Back and the garage's button: the ways between the pages.
#include "engine/core/CallIfSet.h"
#include "foundation/config/Switches.h"
#include "foundation/scheduling/DelayedInvoke.h"
#include "menu/garage/GarageManager.h"
#include "menu/view/Choices.h"
#include "menu/view/MenuManager.h"
#include "menu/view/WidgetSetters.h"
#include "player/GameScenario.h"
#include "player/PlayerConfig.h"
#include "ui/dialogs/UILoadingScene.h"

namespace vx {

// Nothing happens until the returned action is run. It sets the state first, because
// ShowPanelsOfVehicle tests for eGarage before it brings in the new panel.
Action MenuManager::Enter(EMenuState state) {
    return [this, state] {
        mMenuState = state;
        if (state == eGarage) {
            // A car may have arrived on the way, and so may a video.
            ShowPanelsOfVehicle({});
        } else if (state == eMainMenu) {
            ShowWatchVideoButton(Beat, 0);
        }
    };
}

// Leaving out the second argument clears an earlier override. Use EnableNext to change just
// whether the button reacts.
void MenuManager::SetNextButtonState(bool enabled, Action overrideFunction) {
    EnableNext(enabled);
    mNextButtonOverrideFunction = std::move(overrideFunction);
}

void MenuManager::EnableNext(bool enabled) {
    IfPresent::SetInteractable(NextButton->Owner().GetInChildren<Button>(Search::eAll), enabled);
}

void MenuManager::ShowRaceLabel(bool race) {
    IfPresent::SetActive(NextButtonRaceLabel, race);
    IfPresent::SetActive(NextButtonNextLabel, !race);
}

void MenuManager::ShowExitEventLabel(bool exitEvent) {
    IfPresent::SetActive(BackButtonExitEventLabel, exitEvent);
    IfPresent::SetActive(BackButtonBackLabel, !exitEvent);
}

// The wheel depends on rewarded adverts and the rating button on OffersRating. HideRightMenu hides
// both without asking, so a condition that changes in between does no harm.
void MenuManager::ShowRightMenu(float duration, float delay) {
    if (Config::Game::IsRewardedAdEnabled()) {
        mSlides.Show(LuckyWheelButton, duration, delay);
    }
    mSlides.Show(MainRightMenu, duration, delay);
    mSlides.Show(MainLeftMenu, duration, delay);
    if (OffersRating()) {
        mSlides.Show(RateUsButton, duration, delay);
    }
}

void MenuManager::HideRightMenu(float duration, float delay, Action onComplete) {
    // The left menu goes too: the left background is see-through, and would not cover it.
    for (const auto& panel : {MainLeftMenu, LuckyWheelButton, RateUsButton}) {
        mSlides.Hide(panel, duration, delay);
    }
    mSlides.Hide(MainRightMenu, duration, delay, std::move(onComplete));
}

// Portrait does not slide this background, but the completion still has to run, as callers
// continue their page change in it. It is delayed by the same total time, so the steps that follow
// keep their timing.
void MenuManager::ShowLeftBackground(float duration, float delay, Action onComplete) {
    if (!Config::Game::IsPortrait()) {
        mSlides.Show(LeftMenuBackGround, duration, delay, std::move(onComplete));
    } else if (onComplete) {
        DelayedInvoke(this, duration + delay, std::move(onComplete));
    }
}

// Keeps time in portrait like ShowLeftBackground: a duration and a delay of one beat each run
// onComplete after two beats.
void MenuManager::HideLeftBackground(float duration, float delay, Action onComplete) {
    if (!Config::Game::IsPortrait()) {
        mSlides.Hide(LeftMenuBackGround, duration, delay, std::move(onComplete));
    } else if (onComplete) {
        DelayedInvoke(this, duration + delay, std::move(onComplete));
    }
}

void MenuManager::OnNextButtonClicked() {
    PlayButtonSound();
    // The override comes before the state and replaces the usual step in every state. It is copied
    // because it may itself call SetNextButtonState, which would replace the member while it runs.
    if (const Action action = mNextButtonOverrideFunction) {
        return action();
    }
    switch (mMenuState) {
    case eMainMenu: return LeaveMainMenuForModes();
    case eModeSelecttion: return OnCommonRaceModeClicked();
    case eTrackSelection: return OnCommonLevelClicked();
    case eCarrierLevelSelection: return LoadGame();
    case eScenerioOptionsSelection: return IsMode(Choices::Online) ? LeaveOptionsForSearch() : LoadGame();
    case eGarage: return LeaveGarageForModes();
    case eMultiplayerSearching: return SearchAgain();
    // Clicks during eMenuTranstiton end here, which keeps a second click from starting another
    // page change.
    default: break;
    }
}

void MenuManager::OnBackButtonClicked() {
    PlayButtonSound();
    // A search is cancelled before the common reset below, so this path leaves Next as
    // CancelMultiplayerGame sets it.
    if (mMenuState == eMultiplayerSearching) {
        CancelMultiplayerGame();
        return OnCancelMultiplayerSearchEvent.Fire();
    }
    // The page being left may have disabled Next, as a locked car does, or given it an override;
    // neither may carry over to the page before.
    SetNextButtonState(true);
    switch (mMenuState) {
    case eMainMenu: return LeaveFormulaEvent();
    case eModeSelecttion: return LeaveModesForMainMenu();
    case eTrackSelection:
        return ReturnToModes(TrackSelectionMenu, [this] { OnTrackSelectionBackToModeSelection.Fire(); });
    case eCarrierLevelSelection: return ReturnToModes(CarrierSelectionMenu, {});
    case eScenerioOptionsSelection: return ReturnToRoads();
    case eGarage: return LeaveGarageForMainMenu();
    default: break;
    }
}

// Each step starts in the completion of the one before: the side menus leave, the left background
// comes in, then the mode page. The state stays in transition until that page has arrived.
void MenuManager::LeaveMainMenuForModes() {
    mMenuState = eMenuTranstiton;
    mSlides.Hide(WatchVideoButton, Beat);
    HideRightMenu(Beat, 0, [this] {
        CoverScene(Beat, 0);
        mSlides.Show(BackButton, Beat);
        ShowExitEventLabel(false);
        ShowLeftBackground(Beat, 0, [this] {
            // The mode page first: it may take the choice away from the career, and the summary names its steps.
            ShowModePage(0, [this] {
                mMenuState = eModeSelecttion;
                OnDisableMainCamera.Fire();
            });
            ShowSummary(Beat, 0);
        });
    });
}

// Back and the left background are already in place from the garage, so they are not shown again.
// The lower main menu is, because EnterGarage hid it.
void MenuManager::LeaveGarageForModes() {
    mMenuState = eMenuTranstiton;
    HideGarage([this] {
        CoverScene(Beat, Pause);
        // A car on test takes the choice away from the career, which the summary's steps must know.
        ShowModePage(Pause, [this] {
            mMenuState = eModeSelecttion;
            OnGarageExit.Fire([this] {
                // A quick Back has uncovered the scene again.
                if (!mIsSceneUncovered) {
                    OnDisableMainCamera.Fire();
                }
            });
        });
        ShowSummary(Beat, Pause);
        mSlides.Show(MainDownMenu, Beat, Pause);
    });
}

void MenuManager::LeaveModesForMainMenu() {
    mMenuState = eMenuTranstiton;
    // The main camera was switched off on arrival at the modes, so it has to come back before the
    // pages clear the view.
    OnEnableMainCamera.Fire();
    // The state is still eMenuTranstiton, so this call adjusts just the event's button.
    // ArriveAtMainMenu repeats it in eMainMenu, where Back is settled too.
    HandleFormulaEventMenuStates(Beat);
    HideSummary(1.5f * Beat);
    mSlides.Hide(ModeSelectionMenu, Beat);
    HideLeftBackground(Beat, Beat, [this] {
        ShowRightMenu(Beat, Beat / 2);
        ArriveAtMainMenu();
    });
}

// The garage takes about 1.5 beats to leave and the left background two, so the side menus are
// already on their way in when the state becomes eMainMenu.
void MenuManager::LeaveGarageForMainMenu() {
    mMenuState = eMenuTranstiton;
    mSlides.Hide(BackButton, Beat, Beat / 2);
    HideGarage([this] { ShowRightMenu(Beat, Beat / 2); });
    mSlides.Show(MainDownMenu, Beat, Beat);
    HideLeftBackground(Beat, Beat, [this] { ArriveAtMainMenu(); });
    OnGarageExit.Fire({});
}

void MenuManager::ArriveAtMainMenu() {
    // This must come before HandleFormulaEventMenuStates, which deals with Back just in this
    // state.
    mMenuState = eMainMenu;
    ShowRaceLabel(false);
    ShowWatchVideoButton(Beat, Beat / 2);
    HandleFormulaEventMenuStates(Beat);
}

// Serves both the roads and the career's stages. The old page leaves completely before the mode
// page and the summary move, and onArrival, which may be empty, runs after the state is set.
void MenuManager::ReturnToModes(const Ref<Widget>& page, Action onArrival) {
    mMenuState = eMenuTranstiton;
    mSlides.Hide(page, Beat, 0, [this, onArrival = std::move(onArrival)] {
        // A stage may have been picked while the list was leaving.
        SetNextButtonState(true);
        NavigateToScenarioPage(Step::eMode, Beat, Pause);
        MoveScenarioInfo(Beat, Pause, SummaryPlace::Modes);
        ShowRaceLabel(false);
        ShowModePage(Pause, [this, onArrival] {
            mMenuState = eModeSelecttion;
            CallIfSet(onArrival);
        });
    });
}

// The options are reached from the roads, so this goes back a single step: the summary moves to
// the offset for the roads, -1 tile, instead of the 0 used for the modes.
void MenuManager::ReturnToRoads() {
    mMenuState = eMenuTranstiton;
    mSlides.Hide(ScenerioOptionsMenu, Beat, 0, [this] {
        NavigateToScenarioPage(Step::eRoad, Beat, Pause);
        MoveScenarioInfo(Beat, Pause, SummaryPlace::Roads);
        ShowRaceLabel(false);
        ShowRoadPage(Enter(eTrackSelection));
    });
}

// The garage opens from the main menu and from the career's stages. In other states the click does
// no more than enable Next and clear its override.
void MenuManager::OnGarageButtonClicked() {
    SetNextButtonState(true);
    if (mMenuState == eCarrierLevelSelection) {
        mMenuState = eMenuTranstiton;
        PlayButtonSound();
        // The camera has been off since the mode page and the garage needs it. Coming from the
        // main menu it is still on, but there Back and the left background have to be brought in.
        OnEnableMainCamera.Fire();
        HideSummary(Beat);
        mSlides.Hide(CarrierSelectionMenu, Beat);
        EnterGarage();
    } else if (mMenuState == eMainMenu) {
        mMenuState = eMenuTranstiton;
        PlayButtonSound();
        mSlides.Hide(WatchVideoButton, Beat, Beat);
        HideRightMenu(Beat, Beat, [this] {
            mSlides.Show(BackButton, Beat, Beat);
            ShowLeftBackground(Beat, Beat / 3);
            EnterGarage();
        });
    }
}

void MenuManager::EnterGarage() {
    ShowRaceLabel(false);
    ShowExitEventLabel(false);
    mSlides.Hide(MainDownMenu, Beat, 0, [this] {
        // Reset on entry, so each visit can announce the test drive again.
        mVehicleTestRewardedAnnounced = false;
        ShowGarage(Enter(eGarage));
    });
    // Fired without waiting for the slide. A car loaded in the meantime finds the state still in
    // transition, and Enter(eGarage) brings its panels up to date at the end.
    OnGarageEnter.Fire();
}

// Goes home from any page without stepping back through the others. The garage takes its own way
// out, after GarageManager has been told.
void MenuManager::GoToMainMenu() {
    if (mMenuState == eMainMenu) {
        return;
    }
    if (mMenuState == eGarage) {
        GarageManager::Instance().OnBackButtonClicked();
        SetNextButtonState(true);
        return LeaveGarageForMainMenu();
    }
    mMenuState = eMenuTranstiton;
    SetNextButtonState(true);
    mSlides.Hide(BackButton, Beat, Beat / 2);
    HideLeftBackground(Beat, Beat);
    // All four pages are hidden, whichever is open, so this need not know where the player was.
    for (const auto& page : {ModeSelectionMenu, TrackSelectionMenu, CarrierSelectionMenu, ScenerioOptionsMenu}) {
        mSlides.Hide(page, Beat);
    }
    OnEnableMainCamera.Fire();
    ShowRightMenu(Beat, Beat / 2);
    HideSummary(Beat, [this] { ArriveAtMainMenu(); });
}

void MenuManager::LoadGame() {
    // A call during a transition must not overwrite the saved state, or a refusal would put the
    // menu back into eMenuTranstiton, where the buttons do nothing.
    if (mMenuState != eMenuTranstiton) {
        mStateBeforeLoad = std::exchange(mMenuState, eMenuTranstiton);
    }
    LoadingScene->ShowWidget(OverlayFade, 0);
    OnLoadGameEvent.Fire(LoadingScene->LoadingAction());
}

// The saved state returns once the loading screen has faded. A load refused on the options page,
// for example, ends in eScenerioOptionsSelection again, with Next working as before.
void MenuManager::OnLoadGameRefused() { LoadingScene->HideWidget(OverlayFade, 0, Enter(mStateBeforeLoad)); }

} // namespace vx
