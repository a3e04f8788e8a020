// The garage's panels, the free-reward button and the timed event's button.
#include "engine/core/CallIfSet.h"
#include "engine/widgets/Sprite.h"
#include "foundation/config/Switches.h"
#include "localisation/LocalizedStringBuilder.h"
#include "menu/garage/GarageManager.h"
#include "menu/view/MenuManager.h"
#include "menu/view/WidgetSetters.h"
#include "player/GameScenario.h"
#include "player/VehicleInfo.h"
#include "services/ads/QIVAdManager.h"
#include "ui/dialogs/UILoadingScene.h"

#include <fmt/format.h>

namespace vx {

namespace {

/// Values of GameScenario::FormulaEventMode.
constexpr int NoEvent = -1, EventPreview = 0;

// The flag latches. Once RewardedOptionAvailable has returned true, the `||` skips the manager on
// later calls until the flag is reset. A false answer leaves it open, so the next call asks again.
void AnnounceOnce(bool& announced, std::string_view placement) {
    announced = announced || QIVAdManager::Instance().RewardedOptionAvailable(placement);
}

} // namespace

// The panels come in together, but the buttons that change the car wait for the lower menu, and
// onComplete waits for those. The caller's switch to eGarage therefore comes last.
void MenuManager::ShowGarage(Action onComplete) {
    mGarageEnabled = true;
    // The panel that does not fit the car goes with zero duration, so that it is not seen sliding
    // out while the other slides in.
    mSlides.Hide(mOpenedVehicleLoaded ? GarageUnlockMenu : GarageTuningMainMenu, 0);
    mSlides.Show(mOpenedVehicleLoaded ? GarageTuningMainMenu : GarageUnlockMenu, Beat);
    SetNextButtonState(mOpenedVehicleLoaded);
    for (const auto& panel : {GarageLeftMenu, GaragePerformanceRating, GarageUpMenu}) {
        mSlides.Show(panel, Beat);
    }
    mSlides.Show(GarageDownMenu, Beat, 0, [this, onComplete = std::move(onComplete)] {
        mSlides.Show(GarageChangeCarButtons, Beat, 0, onComplete);
    });
}

// Undoes ShowGarage in the opposite order: the change buttons leave in half a beat, then the
// panels in a whole one, so onComplete runs after about 1.5 beats. Until then IsGarageEnabled
// still answers true.
void MenuManager::HideGarage(Action onComplete) {
    mSlides.Hide(GarageChangeCarButtons, Beat / 2, 0, [this, onComplete = std::move(onComplete)] {
        for (const auto& panel : {GarageDownMenu, GarageLeftMenu, GaragePerformanceRating, GarageTuningMainMenu,
                                  GarageUnlockMenu, GarageTestVehicleMenu}) {
            mSlides.Hide(panel, Beat);
        }
        // The upper menu has the same duration as the panels in the loop, so its completion stands
        // for them all.
        mSlides.Hide(GarageUpMenu, Beat, 0, [this, onComplete] {
            mGarageEnabled = false;
            CallIfSet(onComplete);
        });
    });
}

// Takes the car in any menu state. In the garage onHide waits until the outdated panel has slid
// away; elsewhere there is no panel to wait for, so it runs at once. A null info is allowed: the
// sprite name becomes empty and the test-drive code checks for it.
void MenuManager::SetLoadedVehicleInfo(VehicleInfo* info, bool opened, Action onHide, bool fromStart) {
    if (fromStart) {
        LoadingScene->HideWidget(OverlayFade, 0);
    }
    mLoadedVehicleInfo = info;
    mOpenedVehicleLoaded = opened;
    SeletedVehicleSprite->SetSpriteName(info ? info->Name.Get() : "");
    if (mMenuState == eGarage) {
        ShowPanelsOfVehicle(std::move(onHide));
    } else {
        CallIfSet(onHide);
    }
    // During a search Next means searching again, so an arriving car must not change it.
    // EnableNext is used instead of SetNextButtonState to keep an override that is already set.
    // While the event is in preview (mode 0), Next stays off even for an opened car.
    if (mMenuState != eMultiplayerSearching) {
        EnableNext(opened && GameScenario::Instance().FormulaEventMode != EventPreview);
    }
    UpdateGarageTestVehicleUI(QIVAdManager::Instance().IsRewardedAdReady());
}

void MenuManager::ShowPanelsOfVehicle(Action onHide) {
    OfferTestDrive();
    const Ref<Widget>& stale = mOpenedVehicleLoaded ? GarageUnlockMenu : GarageTuningMainMenu;
    // The choice of panel and the state are read again when the slide ends, because another car
    // may have arrived or the player may have left the garage meanwhile.
    mSlides.Hide(stale, Beat, 0, [this, onHide = std::move(onHide)] {
        CallIfSet(onHide);
        if (mMenuState == eGarage) {
            mSlides.Show(mOpenedVehicleLoaded ? GarageTuningMainMenu : GarageUnlockMenu, Beat);
        }
    });
}

// Offers a test of a car that is not opened and has a price above zero, provided rewarded adverts
// are on. SetShown works both ways, so the same call withdraws the offer when the next car does
// not qualify.
void MenuManager::OfferTestDrive() {
    const bool offered = !mOpenedVehicleLoaded && mLoadedVehicleInfo && mLoadedVehicleInfo->Price.Get() > 0 &&
                         Config::Game::IsRewardedAdEnabled();
    mSlides.SetShown(GarageTestVehicleMenu, offered, Beat);
    if (offered) {
        AnnounceOnce(mVehicleTestRewardedAnnounced, "MenuVehicleTestRewarded");
    } else if (mOpenedVehicleLoaded) {
        // An opened car ends the offer, so the next locked one is announced anew. A locked car
        // without a price leaves the flag as it is.
        mVehicleTestRewardedAnnounced = false;
    }
}

void MenuManager::UpdateGarageTestVehicleUI(bool adAvailable) {
    if (!mLoadedVehicleInfo) {
        return;
    }
    // One count feeds both texts: with 3 videos remaining the counter reads "x3" and the
    // explanation is built from the same 3.
    const int videos = mLoadedVehicleInfo->TestModeRemainingAd;
    IfPresent::SetText(GarageTestVehicleAdCount, fmt::format("x{}", videos));
    IfPresent::SetText(GarageTestVehicleExplanation, LocalizedStringBuilder::NumAdsRequiered(videos));
    IfPresent::SetActive(GarageTestVehicleLoadingAdWidget, !adAvailable);
    IfPresent::SetActive(GarageTestVehicleAdReadyWidget, adAvailable);
    IfPresent::SetInteractable(GarageTestVehicleButton, adAvailable);
}

void MenuManager::SetNextPrevChangeVehicleButtonsState(bool prevEnabled, bool nextEnabled) {
    IfPresent::SetInteractable(GarageChangePrevButton, prevEnabled);
    IfPresent::SetInteractable(GarageChangeNextButton, nextEnabled);
}

// Both values are stored before anything is drawn, since the label and the later arrivals at the
// main menu read the fields. A video that turns up on another page is thus offered once the player
// gets back there.
void MenuManager::AdjustWatchVideoButton(bool available, bool isGold) {
    mVideoAvailable = available;
    mVideoPaysGold = isGold;
    LocalizeWatchVideoLabel();
    IfPresent::SetActive(WatchVideoGoldIcon, isGold);
    IfPresent::SetActive(WatchVideoDolarIcon, !isGold);
    UpdateCashReward();
    if (!available) {
        mSlides.Hide(WatchVideoButton, Beat);
    } else if (mMenuState == eGarage) {
        OfferTestDrive();
    } else if (mMenuState == eMainMenu) {
        ShowWatchVideoButton(Beat, 0);
    }
    // LocalizeWatchVideoLabel has already refreshed this panel from the manager's answer; this
    // call, coming last, applies the availability passed in.
    UpdateGarageTestVehicleUI(available);
}

void MenuManager::LocalizeWatchVideoLabel() {
    WatchVideoLabel->SetText(LocalizedStringBuilder::WatchAdvertisementForFreeCash(!mVideoPaysGold));
    UpdateGarageTestVehicleUI(QIVAdManager::Instance().IsRewardedAdReady());
}

// Callers need not check for a video, as nothing happens without one. The announcement waits until
// the button has finished sliding in.
void MenuManager::ShowWatchVideoButton(float duration, float delay) {
    if (mVideoAvailable) {
        mSlides.Show(WatchVideoButton, duration, delay,
                     [this] { AnnounceOnce(mFreeCashRewardedAnnounced, "MenuFreeCashRewarded"); });
    }
}

// Back belongs to the main menu only during an event, where it leaves the event. In other states
// this adjusts just the event's button, which needs an event that is on and a negative mode: -1
// shows it, 0 hides it.
void MenuManager::HandleFormulaEventMenuStates(float duration) {
    const int mode = GameScenario::Instance().FormulaEventMode;
    if (mMenuState == eMainMenu && mode == NoEvent) {
        // The label changes after the button has gone, so the text does not switch in view.
        mSlides.Hide(BackButton, duration, duration / 2, [this] { ShowExitEventLabel(false); });
    } else if (mMenuState == eMainMenu) {
        mSlides.Show(BackButton, duration);
        ShowExitEventLabel(true);
    }
    mSlides.SetShown(FormulaEventButton, mIsEventOn && mode < 0, duration);
}

void MenuManager::OnFormula1Event(int mode) {
    // The mode is stored first because HandleFormulaEventMenuStates reads it from GameScenario.
    GameScenario::Instance().FormulaEventMode = mode;
    GarageManager::Instance().LoadFormulaEventVehicle();
    HandleFormulaEventMenuStates(Beat);
}

// Back in the main menu ends up here. With no event entered the mode is already -1, and neither
// the car nor the buttons are touched.
void MenuManager::LeaveFormulaEvent() {
    int& mode = GameScenario::Instance().FormulaEventMode;
    if (mode >= 0) {
        mode = NoEvent;
        GarageManager::Instance().LoadInitialVehicle();
        HandleFormulaEventMenuStates(Beat);
    }
}

} // namespace vx
