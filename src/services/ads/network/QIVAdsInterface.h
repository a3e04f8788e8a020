// An ad network, as the game sees it: loads, shows and the banner, with one pending answer for each kind of request.
#pragma once

#include "foundation/scheduling/MainThreadQueues.h"

namespace vx {

class QIVAdsInterface : public UpdateDisptacher {
public:
    using Answer = std::function<void(bool)>;

    Event<bool> OnRewardedVideoLoadEvent;
    Event<bool> OnRewardedVideoWatchedEvent;
    Event<> OnInitializedEvent;
    Event<int> OnBannerHeightPixelsChanged;

    virtual void Initialize() = 0;
    bool IsInitialized() const { return mInitialized; }
    const std::string& NetworkName() const { return mNetworkName; }
    bool PrivacyPolicyAccepted() const;

    // A show ends in exactly one onDismiss. One that overlaps another of its format ends at once, unwatched.
    virtual void LoadInterstitialAd(Answer onLoad) = 0;
    virtual bool IsInterstialAdReady() const = 0;
    void ShowInterstitialAd(std::string_view placement, Action onShow, Action onDismiss);
    void ShowInterstitialAd(Action onShow, Action onDismiss) {
        ShowInterstitialAd({}, std::move(onShow), std::move(onDismiss));
    }
    void ClearInterstitialLoadedActions() { mOnInterstitialLoadedAction = {}; }

    virtual void LoadRewardedVideoAd(Answer onLoad) = 0;
    virtual bool IsRewardedVideoAdReady() const = 0;
    void ShowRewardedVideoAd(std::string_view placement, Action onShow, Answer onDismiss);
    void ShowRewardedVideoAd(Action onShow, Answer onDismiss) {
        ShowRewardedVideoAd({}, std::move(onShow), std::move(onDismiss));
    }
    void ClearRewardedVideoLoadedActions() { mOnRewardedLoadedAction = {}; }
    virtual bool RewardedOptionAvailable(std::string_view /*placement*/) { return true; }

    // For a watchdog that has given up on a show: ends it here too, so that the sound comes back.
    virtual void AbandonInterstitial() {}
    virtual void AbandonRewarded() {}

    virtual void LoadAppOpenAd(Answer onLoad) = 0;
    virtual bool IsAppOpenAdReady() const = 0;
    virtual void ShowAppOpenAd() = 0;

    /// "top", "topright" or "anchored".
    virtual void ShowBanner(const std::string& position = "top") = 0;
    virtual void HideBanner() = 0;
    int CurrentBannerHeightPixels() const { return mBannerHeightPixels; }

    void OnUpdate() override { TickUpdateDispatcher(); }

protected:
    // Each puts an ad on the screen, and must lead to ThrowOnInterstitialDismissed or ThrowOnRewardedVideoWatchedEvent.
    virtual void PresentInterstitial() = 0;
    virtual void PresentRewarded() = 0;

    void ThrowOnInitlizedEvent();
    void ThrowOnInterstitialLoadedEvent(bool success);
    void ThrowOnInterstitialShown();
    void ThrowOnInterstitialDismissed();
    void ThrowOnRewardedVideoLoadEvent(bool success);
    void ThrowOnRewardedShown();
    void ThrowOnRewardedVideoWatchedEvent(bool watched);
    void ThrowOnAppOpenAdLoadedEvent(bool success);
    void ThrowOnBannerHeightPixelsChanged(int pixels);
    void Log(std::string_view message) const;

    std::string mNetworkName;
    Answer mOnRewardedLoadedAction;
    Answer mOnInterstitialLoadedAction;
    Answer mOnApOpenAdLoadedAction;
    bool mInitialized = false;

private:
    Action mOnInterstitialShowedAction;
    Action mOnInterstitialDismissAction;
    Action mOnRewardedShowedAction;
    Answer mOnRewardedDismissAction;
    bool mShowingInterstitial = false;
    bool mShowingRewarded = false;
    int mBannerHeightPixels = 0;
};

} // namespace vx
