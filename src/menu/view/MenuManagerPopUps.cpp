// Opens the menu's pop-ups, and follows what they report. The scene may lack any of them.
#include "engine/core/Random.h"
#include "foundation/config/Switches.h"
#include "menu/dialogs/ExitGameManager.h"
#include "menu/dialogs/MultiplayerFriendsInput.h"
#include "menu/dialogs/MultiplayerInviteFriendsInput.h"
#include "menu/dialogs/NickNameInput.h"
#include "menu/dialogs/RateUsMenuManager.h"
#include "menu/dialogs/UISaveLoad.h"
#include "menu/rewards/DailyBonusController.h"
#include "menu/rewards/DailyGiftsControllerNoAds.h"
#include "menu/rewards/FormulaEventMenu.h"
#include "menu/rewards/GiftsController.h"
#include "menu/rewards/UILuckyWheel.h"
#include "menu/view/MenuManager.h"
#include "menu/view/WidgetSetters.h"
#include "multiplayer/invitation/QIVInviteLinkManager.h"
#include "player/GameScenario.h"
#include "player/PlayerData.h"
#include "services/ads/QIVAdManager.h"
#include "ui/dialogs/UIMessageBox.h"

#include <fmt/format.h>

namespace vx {

namespace {

// Opens the pop-ups over the menu, listens to what they report, and finds the one to close first.
// A pop-up that the scene lacks is passed over by Open. PopUpCloser serves both as the question
// whether one is open and as the means to close it, which the back key and the idle wheel rely on.
// The friend's code and the invitation lead on to ShowSearchFor, or back if the player gives up.
template <class PopUp> void Open(const Ref<PopUp>& popUp) {
    if (popUp) {
        popUp->FadeInUI(IMenuManager::MenuConfig::MenuTranstitionTime, 0);
    }
}

} // namespace

// The mobile dialog wins when the scene has it, otherwise the other one is used. PopUpCloser tests
// the result for null.
MultiplayerInviteFriendsInput* MenuManager::MultiplayerInviteInput() const {
    return (mMultiplayerInviteInputMobile ? mMultiplayerInviteInputMobile : mMultiplayerInviteInput).Get();
}

// Returns an empty action when nothing is open. Otherwise the first open pop-up in the list below
// wins, so the order is the priority: with the exit dialog and the wheel both open, the exit
// dialog closes.
Action MenuManager::PopUpCloser() const {
    Action closer;
    const auto consider = [&closer](auto* popUp, auto close) {
        if (!closer && popUp && popUp->IsOpen()) {
            // The action holds a plain pointer to the pop-up, so call it at once rather than keep
            // it.
            closer = [popUp, close] { (popUp->*close)(); };
        }
    };
    consider(mExitGameMenu.Get(), &ExitGameManager::OnCancelButtonClicked);
    consider(mRateUsMenu.Get(), &RateUsMenuManager::OnCloseButtonClicked);
    consider(&UIMessageBox::Instance(), &UIMessageBox::OnCloseButtonClicked);
    // The menu has no member for this one, so it is looked up in the whole tree on every call.
    consider(Owner().Root().GetInChildren<UISaveLoad>(), &UISaveLoad::OnCloseButtonClicked);
    consider(mDailyBonusController.Get(), &DailyBonusController::OnCloseButtonClicked);
    consider(mDailyGiftsController.Get(), &DailyGiftsControllerNoAds::OnCloseButtonClicked);
    consider(MultiFriendInputDialog(), &MultiplayerFriendsInput::OnCloseButtonClicked);
    consider(MultiplayerInviteInput(), &MultiplayerInviteFriendsInput::OnCloseButtonClicked);
    consider(mNickNameInput.Get(), &NickNameInput::OnCloseButtonClicked);
    consider(mUILuckyWheel.Get(), &UILuckyWheel::OnSkipButtonClicked);
    consider(mFormula1EventMenu.Get(), &FormulaEventMenu::OnCloseButtonClicked);
    return closer;
}

void MenuManager::ListenToPopUps() {
    mFreeCashRewardedAnnounced = false;
    if (auto* hub = Owner().Get<GiftsController>()) {
        // The button is set from the present values first, since the event tells only of what
        // comes after subscribing.
        AdjustWatchVideoButton(QIVAdManager::Instance().IsRewardedAdReady(), hub->IsVideoBonusGold());
        hub->OnVideoAvailableEvent.Subscribe(this, &MenuManager::AdjustWatchVideoButton);
        // A watched video clears the flag, and an unwatched one leaves it: true & !true gives
        // false, true & !false stays true. Nothing here raises it.
        hub->OnFreeCashVideoWatched.Subscribe(this, [this](bool watched) { mFreeCashRewardedAnnounced &= !watched; });
    }
    if (mFormula1EventMenu) {
        mFormula1EventMenu->OnEvent.Subscribe(this, &MenuManager::OnFormula1Event);
    }
    if (mRateUsMenu) {
        mRateUsMenu->OnClosedEvent.Subscribe(this, [this] {
            // Closing the dialog does not by itself remove the button; it goes only when a rating
            // is no longer offered.
            if (!OffersRating()) {
                mSlides.Hide(RateUsButton, Beat);
            }
        });
    }
}

void MenuManager::UpdateCashReward() {
    const int cash = GameScenario::Instance().CalculateCashRewardForVideoAd();
    if (auto* hub = Owner().Get<GiftsController>()) {
        hub->SetCashReward(cash);
    }
    // A video that pays gold shows "+1" whatever the cash; otherwise a reward of 500 shows "+500".
    // The hub gets the cash sum in both cases.
    WatchVideoPriceLabel->SetText(fmt::format("+{}", mVideoPaysGold ? 1 : cash));
}

void MenuManager::SetFormula1EventPeriod(int period) {
    // Recorded even before the first frame, so that the later set-up finds the right value.
    mIsEventOn = period == FormulaEventMenu::EVENT_READY_TO_SHOW || period == FormulaEventMenu::EVENT_PERIOD;
    // Before the first frame there are no slides yet; it settles the button itself.
    if (!mStepAnchors.empty()) {
        HandleFormulaEventMenuStates(Beat);
    }
}

bool MenuManager::OffersRating() const { return mRateUsMenu && RateUsMenuManager::IsRateUsEnabled(); }

void MenuManager::WarnForRateUs() {
    if (mRateUsMenu) {
        mRateUsMenu->WarnForRateUs();
    }
}

void MenuManager::OpenWheelIfIdle() {
    if (!PopUpCloser() && Config::Game::Multiplayer::InviteEnabled()) {
        // Counts only the times the wheel opens by itself; a tap on its button goes straight to
        // OnWheelSpinButtonClicked.
        PlayerData::Instance().ShowLuckyWheelCounter.Add(1);
        OnWheelSpinButtonClicked();
    }
}

void MenuManager::OpenExitDialog() { Open(mExitGameMenu); }

void MenuManager::OnFormulaEventModeButtonClicked() { Open(mFormula1EventMenu); }

void MenuManager::OnDailyBonusButtonCliced() {
    PlayButtonSound();
    Open(mDailyGiftsController);
}

void MenuManager::OnRateUsButtonClicked() {
    PlayButtonSound();
    Open(mRateUsMenu);
}

void MenuManager::OnWheelSpinButtonClicked() {
    PlayButtonSound();
    if (mUILuckyWheel) {
        mUILuckyWheel->Show(Beat, 0);
    }
}

void MenuManager::OnWatchVideoButtonClicked() {
    Owner().Get<GiftsController>()->OnWatchVideoClicked(GiftsController::RewardedVideoType::ForCashOnMenu);
}

void MenuManager::EditNickNameButtonClicked() {
    if (mMenuState != eMenuTranstiton && mNickNameInput) {
        mMenuState = eMenuTranstiton;
        // The transition state lasts as long as the dialog and holds off the menu's own buttons.
        // The back key still works, as PopUpCloser is asked before the state. The dialog belongs
        // to the stats page, so that is the state it ends in.
        mNickNameInput->FadeInUI(Beat, 0, {}, [this](const std::string&) { mMenuState = eStats; });
    }
}

void MenuManager::AskForFriendCode() {
    MultiFriendInputDialog()->FadeInUI(
        Beat, 0, {}, [this](const std::string& code) { code.empty() ? OnBackButtonClicked() : ShowSearchFor(code); });
}

void MenuManager::OpenInvitation() {
    // The same number goes to the scenario, the link and the dialog, and later to the search. If
    // they differed, the two players would wait in different rooms.
    const std::string room = std::to_string(Random::Range(10000, 999999));
    GameScenario::Instance().InviteLinkVariant = room;
    MultiplayerInviteFriendsInput& popUp = *MultiplayerInviteInput();
    popUp.SetText(QIVInviteLinkManager::InviteLink({{"ROOMID", room}}));
    popUp.SetRoomID(room);
    popUp.FadeInUI(
        Beat, 0, {}, [this, room] { ShowSearchFor(room); }, [this] { OnBackButtonClicked(); });
}

} // namespace vx
