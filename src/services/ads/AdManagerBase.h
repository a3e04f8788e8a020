// What both ad managers share: the network, its state, and the loading and showing of rewarded ads.
#pragma once

#include "services/ads/AdLoader.h"
#include "services/ads/network/QIVAdsInterface.h"

namespace vx {

class AdManagerBase {
public:
    using RewardAnswer = std::function<void(bool watched)>;

    Event<> OnAdsInitialized;
    /// A rewarded ad has loaded.
    Event<> OnVideoReadyEvent;
    /// After the onDismiss of a rewarded show.
    Event<bool> OnVideoWatchedEvent;

    /// QIVAdmob, unless another was set before the manager's first frame.
    QIVAdsInterface& AdsInterface() const;
    void SetAdsInterface(QIVAdsInterface& network) { mNetwork = network; }

    bool IsAdsInitialized() const { return AdsInterface().IsInitialized(); }
    bool IsRewardedAdReady() const { return IsAdsInitialized() && AdsInterface().IsRewardedVideoAdReady(); }
    bool IsInterstitialAdReady() const { return IsAdsInitialized() && AdsInterface().IsInterstialAdReady(); }

    void LoadRewardedAd() { mRewardedLoader.Load(); }
    /// Calls onDismiss exactly once: at once, with false, when no ad is ready or another is being shown.
    void ShowRewardedAd(const std::string& placement, RewardAnswer onDismiss = {});

protected:
    struct Rules {
        bool ReloadsReadyAd;
        float ReloadSeconds; ///< After a rewarded show.
    };

    AdManagerBase(Component& self, Rules rules);
    AdManagerBase(const AdManagerBase&) = delete;
    virtual ~AdManagerBase() = default;

    /// Starts the loading policy, now or once the network is up.
    void AwaitNetwork();
    virtual void StartInterstitialPolicy() = 0;
    virtual void OnRewardedRequested() {}
    virtual void OnRewardedStarted() {}
    virtual void OnRewardedFinished() {}
    void FinishRewarded(bool watched);

    void RememberMusicLevel();
    void RestoreMusicLevel() const;
    /// A caller's callback that throws must not leave a flow half ended.
    static bool Guarded(std::string_view what, const Action& action);

private:
    void StartPolicy();
    void Heartbeat();
    void ShowRewardedInternal(const std::string& placement);

    Component& mSelf;
    Rules mRules;
    Ref<QIVAdsInterface> mNetwork;
    AdLoader mRewardedLoader;
    std::optional<RewardAnswer> mRewardedFlow; ///< Set while a show runs.
    int mRewardedShows = 0;                    ///< Tells a late report from one about the running show.
    float mMusicLevel = 1;
};

} // namespace vx
