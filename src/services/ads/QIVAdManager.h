// The game's one door to advertisements: when they are loaded, and when one may be shown.
// Rewarded ads, the events and the readiness queries are in AdManagerBase.
#pragma once

#include "foundation/Singletons.h"
#include "services/ads/AdManagerBase.h"

namespace vx {

class QIVAdManager final : public QIVSingleManager<QIVAdManager>, public AdManagerBase {
public:
    static constexpr float InterstitialShowStartTimeoutSeconds = 8;

    QIVAdManager();

    /// Whether a rewarded ad is ready; if so, the offer is reported to analytics.
    bool RewardedOptionAvailable(std::string_view placement) const {
        return AdsInterface().RewardedOptionAvailable(placement);
    }

    void LoadInterstitialAd();
    /// Leaves the interval between interstitials to the caller.
    bool CanShowInterstital();
    /// Calls onShow at most once, when the ad is up, and onDismiss exactly once, shown or not.
    void ShowInterstitial(const std::string& placement, Action onShow, Action onDismiss);

    /// "top", "topright" or "anchored".
    void ShowBanner(const std::string& position = "top") const { AdsInterface().ShowBanner(position); }
    void HideBanner() const { AdsInterface().HideBanner(); }
    int CurrentBannerHeightPixels() const { return AdsInterface().CurrentBannerHeightPixels(); }

    void OnCreate() override { Owner().KeepAcrossScenes(); }
    void OnFirstFrame() override { AwaitNetwork(); }

private:
    struct Flow;

    void StartInterstitialPolicy() override;
    void OnRemoteConfigRetreived(bool);
    static bool ShouldSuppressFirstSessionInterstitial();
    void ScheduleInterstitialPreload(bool isFirstAd);
    void ScheduleInterstitialRetry();
    void OnInterstitialLoaded();
    void ShowInterstitialInternal(const std::shared_ptr<Flow>& flow);
    void OnInterstitialShown(Flow& flow);
    void FinishInterstitial(Flow& flow);

    AdBackOff mInterstitialBackOff;
    AdTimer mInterstitialLoadTimeout; ///< Armed while a load is out.
    AdTimer mInterstitialPreloadTimer;
    AdTimer mInterstitialRetryTimer;
    AdTimer mInterstitialShowStartWatchdog;
    int mInterstitialLoadGeneration = 0;
    bool mInterstitialShowFlowActive = false;
    bool mInterstitialAdExpectedReady = false;
};

} // namespace vx
