// The search for an online opponent, as the player sees it.
#include "engine/tween/PropertyTween.h"
#include "engine/widgets/Widget.h"
#include "foundation/scheduling/DelayedInvoke.h"
#include "menu/view/Choices.h"
#include "menu/view/MenuManager.h"
#include "menu/view/WidgetSetters.h"
#include "player/GameScenario.h"

namespace vx {

// Takes the player from the race options into an online search, and out of it again. The credit
// check comes first and then, by the chosen kind of opponent, the search begins at once, after a
// friend's code or after an invitation. The three ways meet in ShowSearchFor, which keeps the room
// code so that SearchAgain can repeat the same search. mMenuState guards the flow: cancelling
// works only while it is eMultiplayerSearching.
void MenuManager::LeaveOptionsForSearch() {
    mMenuState = eMenuTranstiton;
    OnMultiplayerCheckCreditsEvent.Fire([this](bool enough) {
        if (enough) {
            SetNextButtonState(false);
            mSlides.Hide(ScenerioOptionsMenu, Beat, 0, [this] { StartMultiplayerRace(); });
        }
    });
}

void MenuManager::StartMultiplayerRace() {
    using enum GameScenario::EMultiRaceType;
    mMenuState = eMultiplayerSearching;
    // The choice counts from zero and the enum from one: index 0 becomes value 1. The enumerators
    // must therefore keep the order of the opponent choices.
    switch (GameScenario::EMultiRaceType(mChosen.MultiplayerType + 1)) {
    case eRANDOM: return ShowSearchFor({});
    case eFRIEND: return AskForFriendCode();
    case eINVITE: return OpenInvitation();
    }
}

void MenuManager::ShowSearchFor(const std::string& roomCode) {
    mRoomCode = roomCode;
    mSlides.Show(MultiplayerSearchingMenu, Beat, Pause);
    OnSearchMultiplayerGameEvent.Fire(roomCode);
}

void MenuManager::SearchAgain() {
    OnMultiplayerCheckCreditsEvent.Fire([this](bool enough) {
        if (enough) {
            SetNextButtonState(false);
            OnSearchMultiplayerGameEvent.Fire(mRoomCode);
        }
    });
}

void MenuManager::OpenInvitationFromStart() {
    constexpr float MarkDelay = 1.2f;
    constexpr float SearchDelay = 2; // The car is loaded and rated by then, as the opponent is told of it.
    GameScenario& scenario = GameScenario::Instance();
    scenario.SetMultiRaceType(GameScenario::EMultiRaceType::eINVITE);
    // Set before the calls below, because the summary, the description and the tiles all read the
    // mode from mChosen.
    mChosen.RaceMode = Choices::IndexOf(Choices::Modes, Choices::Online);
    mRoomCode = scenario.InviteLinkVariant;
    SetNextButtonState(false);
    ShowRaceLabel(true);
    ShowSummary(0, 0, false);
    ShowDescriptionOfMode();
    mMenuState = eMultiplayerSearching;
    OnModeSelected.Fire();
    ShowChoices();
    DelayedInvoke(this, MarkDelay, [this] {
        // The player may have cancelled during the 1.2 seconds; the mark must not move then.
        if (mMenuState == eMultiplayerSearching) {
            NavigateToScenarioPage(Step::eOptions, 0, 0);
        }
    });
    // Reading the flag also clears it, so one invitation starts one search.
    if (std::exchange(scenario.MultiplayerInvitation, false)) {
        mSlides.Show(MultiplayerSearchingMenu, Beat, Pause);
        // Held in a member so that CancelMultiplayerGame can still stop it within the two seconds.
        mInvitedSearch.InvokeLater(this, SearchDelay, [this] {
            SetNextButtonState(false);
            OnSearchMultiplayerGameEvent.Fire(mRoomCode);
        });
    }
}

void MenuManager::CancelMultiplayerGame() {
    if (mMenuState != eMultiplayerSearching) {
        return;
    }
    // A second call finds this state and returns, so the page is not hidden twice.
    mMenuState = eMenuTranstiton;
    mInvitedSearch.Cancel();
    SetNextButtonState(true);
    mSlides.Hide(MultiplayerSearchingMenu, Beat, 0, [this] { ShowOptionsPage(Enter(eScenerioOptionsSelection)); });
}

void MenuManager::SetMultiplayerSearching(const std::string& text, bool searching) {
    MultiplayerSearchingLabel->SetText(text);
    // A ring that stopped where it was would still look as if it searched.
    constexpr float StoppedRingAlpha = 0.35f;
    for (const Ref<PropertyTween>& animation : MultiplayerSearchingAnimations) {
        animation->SetEnabled(searching);
        if (!searching) {
            animation->Rewind();
        }
        if (auto* ring = animation->Owner().Get<Widget>()) {
            ring->SetAlpha(searching ? 1 : StoppedRingAlpha);
        }
    }
    if (!searching && mMenuState == eMenuTranstiton) {
        mMenuState = eScenerioOptionsSelection;
    }
}

void MenuManager::SetMultiplayerSearchingTime(int time) {
    MultiplayerSearchingTimeLabel->SetText(std::to_string(time));
    // Zero or less hides the counter.
    IfPresent::SetActive(MultiplayerSearchingTimeLabel, time > 0);
}

} // namespace vx
