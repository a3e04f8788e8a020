// An ad manager that the game can switch to: it loads more simply, and ends a show of which the network never reports
// the start or the end.
#pragma once

#include "foundation/Singletons.h"
#include "services/ads/AdManagerBase.h"

namespace vx {

class QIVAdManagerWithWatchdogs final : public QIVSingleManager<QIVAdManagerWithWatchdogs>, public AdManagerBase {
public:
    QIVAdManagerWithWatchdogs();

    void LoadInterstitial() { mInterstitialLoader.Load(); }
    /// Also keeps the interval between interstitials.
    bool CanShowInterstital() const;
    /// Calls onShow at most once, and onDismiss exactly once.
    void ShowInterstitial(Action onShow, Action onDismiss);

    void OnCreate() override { Owner().KeepAcrossScenes(); }
    void OnEnable() override;
    void OnFirstFrame() override { AwaitNetwork(); }
    void OnDisable() override;

private:
    struct Flow;

    void StartInterstitialPolicy() override;
    void OnRewardedRequested() override;
    void OnRewardedStarted() override;
    void OnRewardedFinished() override { mRewardedWatchdog.Cancel(); }
    void WatchRewarded(float seconds);
    void ShowInterstitialInternal(const std::shared_ptr<Flow>& flow);
    void WatchInterstitial(const std::shared_ptr<Flow>& flow, float seconds);
    void FinishInterstitial(Flow& flow);
    void CancelWatchdogs();

    AdLoader mInterstitialLoader;
    // Each first waits for its show's start, and then for its end.
    AdTimer mRewardedWatchdog;
    AdTimer mInterstitialWatchdog;
    const Flow* mWatchedFlow = nullptr; ///< Only compared: a second flow must leave the first one's watchdog alone.
};

} // namespace vx
