// The pages that lie over the menu, the links out of the game, and the back key.
#include "foundation/scheduling/DelayedInvoke.h"
#include "foundation/web/QIVSharing.h"
#include "game/entry/QIVStringKeys.h"
#include "localisation/LocalizedStringBuilder.h"
#include "menu/view/MenuManager.h"
#include "platform/links/Links.h"
#include "ui/dialogs/UIMessageBox.h"

namespace vx {

using Say = LocalizedStringBuilder;

// Lays one page at a time over the menu, takes it away again, and decides what the back key
// closes. OpenOverlay stores the state beneath in mLastMenuState, and CloseOverlay hands it back
// once the page has slid out. While a slide runs the state is eMenuTranstiton, which makes both
// refuse, so a quick second tap does nothing.
void MenuManager::OpenOverlay(const Ref<Widget>& page, EMenuState state) {
    if (mMenuState == eMenuTranstiton) {
        return;
    }
    PlayButtonSound();
    mLastMenuState = std::exchange(mMenuState, eMenuTranstiton);
    mFilterFade.Show(Beat, 0);
    mSlides.Show(page, Beat, 0, Enter(state));
}

bool MenuManager::CloseOverlay(const Ref<Widget>& page) {
    if (mMenuState == eMenuTranstiton) {
        return false;
    }
    PlayButtonSound();
    mMenuState = eMenuTranstiton;
    mFilterFade.Hide(Beat, 0);
    mSlides.Hide(page, Beat, 0, Enter(mLastMenuState));
    return true;
}

void MenuManager::OnSettingsButtonClicked() {
    // An overlay replaces the state, and CancelMultiplayerGame acts only in eMultiplayerSearching,
    // so the search keeps this page shut.
    if (mMenuState != eMultiplayerSearching) {
        OpenOverlay(SettingsMenu, eSettings);
    }
}

void MenuManager::OnGameServicesButtonClicked() {
    if (mMenuState != eMultiplayerSearching) {
        OpenOverlay(GameServicesMenu, eGameServicesMenu);
    }
}

void MenuManager::OnStatsButtonClicked() {
    // OpenOverlay makes the same test, but the event must not fire for a page that will not open.
    if (mMenuState != eMenuTranstiton) {
        OnStatsOpened.Fire();
        OpenOverlay(StatsMenu, eStats);
    }
}

void MenuManager::OnGiftsButtonClicked() { OpenOverlay(GiftsMenu, eGifts); }

void MenuManager::OnCloseSettingsButtonClicked() {
    // A refused close changes nothing, so listeners hear of the settings only when the page really
    // starts to leave.
    if (CloseOverlay(SettingsMenu)) {
        OnPlayerPrefsChanged.Fire();
    }
}

void MenuManager::OnCloseGameServicesButtonClicked() { CloseOverlay(GameServicesMenu); }

void MenuManager::OnCloseStatsButtonClicked() {
    if (CloseOverlay(StatsMenu)) {
        OnPlayerPrefsChanged.Fire();
    }
}

void MenuManager::OnCloseGiftsButtonClicked() {
    if (CloseOverlay(GiftsMenu)) {
        OnPlayerPrefsChanged.Fire();
    }
}

void MenuManager::CloseSettingsThenGoHome() {
    if (mMenuState != eSettings) {
        return;
    }
    mMenuState = eMenuTranstiton;
    mFilterFade.Hide(Beat, 0);
    mSlides.Hide(SettingsMenu, Beat, 0, [this] {
        // GoToMainMenu must start from the page that lay beneath, not from the transition.
        mMenuState = mLastMenuState;
        GoToMainMenu();
    });
    OnPlayerPrefsChanged.Fire();
}

void MenuManager::OnMoreGamesButtonClicked() {
    constexpr float LeaveDelay = 0.3f;
    PlayButtonSound();
    UIMessageBox::Instance().ShowWithTwoButton(
        {}, Say::LeaveToMoreGames() + "\n\n" + Say::DoYouWantToContinue(), Say::Yes(), Say::No(), [this] {
            DelayedInvoke(this, LeaveDelay, [] { Links::Open(QIVStringKeys::Instance().TarnwickAndroidLink); });
        });
}

void MenuManager::OnShareButtonClicked() {
    PlayButtonSound();
    QIVSharing::Share(Say::Share(), Say::TakeLookAtThis(), QIVStringKeys::Instance().VortaxaAndroidLink);
}

// A pop-up over the garage leaves mMenuState as it is, so the state alone would not show that it
// is covered.
bool MenuManager::IsInGarageMenuState() const { return mMenuState == eGarage && mGarageEnabled && !PopUpCloser(); }

bool MenuManager::IsInMainMenuState() const { return mMenuState == eMainMenu && !PopUpCloser(); }

void MenuManager::OnBackKey() {
    // Pop-ups come before pages. With the exit dialog open over the main menu, the first press
    // closes it and the next one opens it again.
    if (const Action close = PopUpCloser()) {
        return close();
    }
    switch (mMenuState) {
    case eMainMenu: return OpenExitDialog();
    case eModeSelecttion:
    case eTrackSelection:
    case eCarrierLevelSelection:
    case eScenerioOptionsSelection:
    case eGarage:
    case eMultiplayerSearching: return OnBackButtonClicked();
    case eSettings: return OnCloseSettingsButtonClicked();
    case eGameServicesMenu: return OnCloseGameServicesButtonClicked();
    case eStats: return OnCloseStatsButtonClicked();
    case eGifts: return OnCloseGiftsButtonClicked();
    // A press during a transition is dropped.
    default: break;
    }
}

} // namespace vx
