/*
 * Keeps the callbacks of ad requests and runs them as the network reports loads, shows and ends. A
 * Show call marks its format as busy, stores its two callbacks and hands over to the subclass's
 * Present method; the subclass later calls the ThrowOn methods, and the one for the end clears the
 * mark and answers. Callbacks are one-shot: CallOnce empties the slot before it runs what was
 * there. Interstitials and rewarded ads have separate marks and slots, so one of each may be under
 * way.
 */
#include "services/ads/network/QIVAdsInterface.h"

#include "foundation/QIVUtils.h"
#include "foundation/scheduling/DelayedInvoke.h"
#include "player/PlayerData.h"

#include <fmt/format.h>

namespace vx {
namespace {

constexpr float InitializedEventDelay = 0.05f;

/// Takes the callback out first, as it may well store the next one.
template <class Callback, class... Args> void CallOnce(Callback& callback, Args... args) {
    if (const Callback taken = std::exchange(callback, {})) {
        taken(args...);
    }
}

} // namespace

bool QIVAdsInterface::PrivacyPolicyAccepted() const { return PlayerData::Instance().PrivacyPolicyAccepted.Get(); }

void QIVAdsInterface::ShowInterstitialAd(std::string_view placement, Action onShow, Action onDismiss) {
    Log(fmt::format("Interstitial for {}", placement));
    // exchange returns the old mark: an overlapping call gets its own onDismiss at once, and the
    // callbacks of the running show stay in place.
    if (std::exchange(mShowingInterstitial, true)) {
        CallOnce(onDismiss);
        return;
    }
    mOnInterstitialShowedAction = std::move(onShow);
    mOnInterstitialDismissAction = std::move(onDismiss);
    PresentInterstitial();
}

void QIVAdsInterface::ShowRewardedVideoAd(std::string_view placement, Action onShow, Answer onDismiss) {
    Log(fmt::format("Rewarded ad for {}", placement));
    if (std::exchange(mShowingRewarded, true)) {
        CallOnce(onDismiss, false);
        return;
    }
    mOnRewardedShowedAction = std::move(onShow);
    mOnRewardedDismissAction = std::move(onDismiss);
    PresentRewarded();
}

void QIVAdsInterface::ThrowOnInitlizedEvent() {
    // The delay lets a listener that subscribes just after Initialize still hear the event.
    DelayedInvoke(this, InitializedEventDelay, [this] { OnInitializedEvent.Fire(); });
}

void QIVAdsInterface::ThrowOnInterstitialLoadedEvent(bool success) { CallOnce(mOnInterstitialLoadedAction, success); }

void QIVAdsInterface::ThrowOnInterstitialShown() {
    mOnInterstitialLoadedAction = {};
    CallOnce(mOnInterstitialShowedAction);
}

void QIVAdsInterface::ThrowOnInterstitialDismissed() {
    mShowingInterstitial = false;
    mOnInterstitialLoadedAction = {};
    mOnInterstitialShowedAction = {};
    CallOnce(mOnInterstitialDismissAction);
}

void QIVAdsInterface::ThrowOnRewardedVideoLoadEvent(bool success) {
    CallOnce(mOnRewardedLoadedAction, success);
    OnRewardedVideoLoadEvent.Fire(success);
}

void QIVAdsInterface::ThrowOnRewardedShown() {
    mOnRewardedLoadedAction = {};
    CallOnce(mOnRewardedShowedAction);
}

void QIVAdsInterface::ThrowOnRewardedVideoWatchedEvent(bool watched) {
    // Cleared before the callbacks, which may then start the next rewarded show without being
    // turned away as an overlap.
    mShowingRewarded = false;
    mOnRewardedLoadedAction = {};
    mOnRewardedShowedAction = {};
    CallOnce(mOnRewardedDismissAction, watched);
    OnRewardedVideoWatchedEvent.Fire(watched);
}

void QIVAdsInterface::ThrowOnAppOpenAdLoadedEvent(bool success) { CallOnce(mOnApOpenAdLoadedAction, success); }

void QIVAdsInterface::ThrowOnBannerHeightPixelsChanged(int pixels) {
    mBannerHeightPixels = std::max(0, pixels);
    OnBannerHeightPixelsChanged.Fire(mBannerHeightPixels);
}

void QIVAdsInterface::Log(std::string_view message) const {
    QIVUtils::Log(fmt::format("[QIVADS] {}  {}", mNetworkName, message));
}

} // namespace vx
