/*
 * Sends rewarded videos and link visits to their rewards. A request leaves its type in
 * mRewardedVideoType, and the ad manager's answer fires the event for that type; free cash is the
 * default. A link pays once, guarded by a saved flag that is set when the delayed payment is made.
 * Cash and gold leave here as events, for the listeners to add.
 */
#include "menu/rewards/GiftsController.h"

#include "engine/core/Random.h"
#include "engine/storage/Settings.h"
#include "engine/widgets/Label.h"
#include "foundation/scheduling/DelayedInvoke.h"
#include "platform/links/Links.h"
#include "player/PlayerData.h"
#include "services/ads/QIVAdManager.h"
#include "ui/controls/ToggleOnOff.h"

namespace vx {

using enum GiftsController::RewardedVideoType;

const char* GiftsController::Placement(RewardedVideoType type) {
    switch (type) {
    case ForDailyBonus: return "MenuDailyBonusRewarded";
    case ForVehicleTest: return "MenuVehicleTestRewarded";
    case ForLuckyWheel: return "MenuLuckyWheelRewarded";
    default: return "MenuFreeCashRewarded";
    }
}

void GiftsController::OnFirstFrame() {
    const PlayerData& player = PlayerData::Instance();
    for (const auto& [mark, paid] : {std::pair(FacebookOnOff, player.FreeCashFacebook.Get()),
                                     std::pair(TwitterOnOff, player.FreeCashTwitter.Get()),
                                     std::pair(YoutubeOnOff, player.FreeCashYoutube.Get())}) {
        if (mark) {
            mark->SetInitialState(paid);
        }
    }
    QIVAdManager& ads = QIVAdManager::Instance();
    // An ad may have become ready before the subscription below, so the state is asked for once
    // here.
    SetVideoAvailable(ads.IsRewardedAdReady());
    ads.OnVideoReadyEvent.Subscribe(this, &GiftsController::OnVidoeReady);
    ads.OnVideoWatchedEvent.Subscribe(this, &GiftsController::OnVideoWatched);
}

void GiftsController::SetCashReward(int cash) {
    mCashReward = cash;
    if (DollarValueLabel) {
        DollarValueLabel->SetText("+" + std::to_string(cash));
    }
}

void GiftsController::SetVideoAvailable(bool available) {
    if (!WatchVideoOnOff) {
        return;
    }
    // The toggle is on when there is no video to watch, hence the negation.
    WatchVideoOnOff->SetState(!available);
    if (available) {
        for (const Ref<Widget>& icon : WatchVideoGoldRewards) {
            icon->Owner().SetActive(mIsVideoBonusGold);
        }
        for (const Ref<Widget>& icon : WatchVideoCashRewards) {
            icon->Owner().SetActive(!mIsVideoBonusGold);
        }
    }
    OnVideoAvailableEvent.Fire(available, mIsVideoBonusGold);
}

void GiftsController::OnWatchVideoClicked(RewardedVideoType type) {
    // Stored before the ad is shown, because the answer is sorted by it. There is one slot, so a
    // new request replaces the type of an earlier one.
    mRewardedVideoType = type;
    QIVAdManager::Instance().ShowRewardedAd(Placement(type));
    SetVideoAvailable(QIVAdManager::Instance().IsRewardedAdReady());
}

void GiftsController::OnVideoWatched(bool watched) {
    SetVideoAvailable(QIVAdManager::Instance().IsRewardedAdReady());
    // Reset before the event is fired, so that a listener can ask for another video at once
    // without losing its type.
    switch (std::exchange(mRewardedVideoType, ForCashOnMenu)) {
    case ForDailyBonus: return OnDailyBonusReceived.Fire(watched);
    case ForVehicleTest: return OnTestCarVidoeWathced.Fire(watched);
    case ForLuckyWheel: return OnLuckyWheelVideoWatched.Fire(watched);
    default: return OnFreeVideoClosed(watched);
    }
}

void GiftsController::OnFreeVideoClosed(bool watched) {
    constexpr int GoldPercent = 18;
    constexpr float PayDelay = 0.7f;
    // Rolls the next video's prize, also after one that was not watched: 82 or more makes it gold.
    // wasGold keeps the prize that was on offer for this one.
    const bool wasGold = std::exchange(mIsVideoBonusGold, Random::Range(0, 100) >= 100 - GoldPercent);
    OnFreeCashVideoWatched.Fire(watched);
    if (watched) {
        // Uses wasGold, since the member already belongs to the next video when the delay ends.
        DelayedInvoke(this, PayDelay,
                      [this, wasGold] { wasGold ? OnGoldAdded.Fire(1) : OnCashAdded.Fire(mCashReward); });
    }
}

void GiftsController::OnTwitterClicked() {
    Visit("links.message_page", PlayerData::Instance().FreeCashTwitter, TwitterOnOff);
}

void GiftsController::OnYoutubeClicked() {
    Visit("links.video_channel", PlayerData::Instance().FreeCashYoutube, YoutubeOnOff);
}

void GiftsController::OnFacebookClicked() {
    if (!PlayerData::Instance().FreeCashFacebook.Get()) {
        StartRoutine(OpenFacebookPage());
    }
}

/// Tries the network's own app first: if that takes the link, the game loses the focus.
Routine GiftsController::OpenFacebookPage() {
    // Cleared before the check is switched on, so that an earlier visit does not count for this
    // one.
    mLeftAppToFacebook = false;
    mCheckLeftAppToFacebook = true;
    Links::Open(Settings::Text("links.social_app"));
    co_await RealSeconds{1};
    mCheckLeftAppToFacebook = false;
    // The game was not paused within the second, so no app is taken to have opened, and the page
    // is opened instead. The payment follows in both cases.
    if (!mLeftAppToFacebook) {
        Links::Open(Settings::Text("links.social_page"));
    }
    PayVisitSoon(PlayerData::Instance().FreeCashFacebook, FacebookOnOff);
}

// Pausing and resuming both count, but only while the check is on. The mark is only ever added
// here, so a quick return does not undo it.
void GiftsController::OnApplicationPause(bool /*paused*/) { mLeftAppToFacebook |= mCheckLeftAppToFacebook; }

void GiftsController::Visit(const char* linkSetting, Saved<bool>& paid, Ref<ToggleOnOff> mark) {
    if (!paid.Get()) {
        Links::Open(Settings::Text(linkSetting));
        PayVisitSoon(paid, mark);
    }
}

void GiftsController::PayVisitSoon(Saved<bool>& paid, Ref<ToggleOnOff> mark) {
    constexpr float PayDelay = 2;
    // The flag is held by reference during the wait and must outlive it; those passed here belong
    // to PlayerData's shared instance.
    DelayedInvoke(this, PayDelay, [this, &paid, mark] {
        // The button may have been pressed again during the wait.
        if (!paid.Get()) {
            // Set here and not at the press, so two presses within the 2 seconds open the link
            // twice but pay once.
            paid.Set(true);
            mark->SetState(true);
            OnCashAdded.Fire(SocialReward);
        }
    });
}

} // namespace vx
