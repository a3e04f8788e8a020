/*
 * Runs interstitials in a cycle of preload, load, show and finish. StartInterstitialPolicy begins
 * it, and FinishInterstitial schedules the next preload after a show that ended or was refused. A
 * load that fails or times out goes to the back-off timer instead. mInterstitialShowFlowActive is
 * the lock that the steps share: while it is set, no load, preload or retry starts and a second
 * show is turned away. A Flow carries one show's callbacks and flags through the network's reports
 * and the start watchdog, whichever comes first.
 */
#include "services/ads/QIVAdManager.h"

#include "engine/core/Time.h"
#include "foundation/QIVAnalytics.h"
#include "player/PlayerConfig.h"
#include "player/PlayerData.h"
#include "player/RemoteConfig.h"

namespace vx {
namespace {

// Must stay above zero: AdTimer::Arm does not count a call of zero seconds as armed, so IsArmed
// and Cancel would miss it.
constexpr float ShortestPreloadSeconds = 0.1f;
constexpr float MusicReturnSeconds = 0.2f;

} // namespace

// Shared by both network reports and the watchdog. OwnsShowFlow is set only for a flow that took
// the lock, so a refused flow whose onDismiss starts a new show does not release that show's lock.
struct QIVAdManager::Flow {
    std::string Placement;
    Action OnShow;
    Action OnDismiss;
    bool Finished = false;
    bool DidShow = false;
    bool OwnsShowFlow = false;
};

QIVAdManager::QIVAdManager() : AdManagerBase(*this, {.ReloadsReadyAd = false, .ReloadSeconds = 0.2f}) {}

void QIVAdManager::StartInterstitialPolicy() {
    ScheduleInterstitialPreload(true);
    if (RemoteConfig& config = RemoteConfig::Instance(); !config.IsRetreived()) {
        config.OnRetreivedEvent.Subscribe(this, &QIVAdManager::OnRemoteConfigRetreived);
    }
}

// Both timers are cancelled first because ScheduleInterstitialPreload does nothing while one is
// armed, and the delay from the old settings would stand. A load already out is left to finish.
void QIVAdManager::OnRemoteConfigRetreived(bool) {
    RemoteConfig::Instance().OnRetreivedEvent.Unsubscribe(this);
    mInterstitialPreloadTimer.Cancel();
    mInterstitialRetryTimer.Cancel();
    ScheduleInterstitialPreload(true);
}

bool QIVAdManager::ShouldSuppressFirstSessionInterstitial() {
    // With the remote switch on, session counts 0 and 1 get no interstitial, and 2 is the first
    // that does.
    return RemoteConfig::Instance().DontShowAdOnFirstSeason() && PlayerData::Instance().SessionCount.Get() < 2;
}

void QIVAdManager::LoadInterstitialAd() {
    if (ShouldSuppressFirstSessionInterstitial() || !IsAdsInitialized() || !PlayerData::Instance().AdsEnabled.Get() ||
        mInterstitialLoadTimeout.IsArmed() || mInterstitialShowFlowActive) {
        return;
    }
    if (IsInterstitialAdReady()) {
        OnInterstitialLoaded();
        return;
    }
    mInterstitialAdExpectedReady = false;
    // Armed before the request, since an answer is accepted only while this timer runs, even one
    // given during the call.
    mInterstitialLoadTimeout.Arm(*this, AdLoadTimeoutSeconds, [this] { ScheduleInterstitialRetry(); });
    AdsInterface().ClearInterstitialLoadedActions();
    AdsInterface().LoadInterstitialAd(
        [this, self = Ref(this), generation = ++mInterstitialLoadGeneration](bool loaded) {
            // The generation tells a late answer from the current one: if load 1 times out and
            // load 2 is out, the answer to 1 compares 1 with 2 and is dropped.
            if (self && mInterstitialLoadTimeout.IsArmed() && generation == mInterstitialLoadGeneration) {
                mInterstitialLoadTimeout.Cancel();
                loaded ? OnInterstitialLoaded() : ScheduleInterstitialRetry();
            }
        });
}

void QIVAdManager::OnInterstitialLoaded() {
    mInterstitialAdExpectedReady = true;
    mInterstitialBackOff.Reset();
    mInterstitialRetryTimer.Cancel();
}

void QIVAdManager::ScheduleInterstitialPreload(bool isFirstAd) {
    if (mInterstitialShowFlowActive || mInterstitialLoadTimeout.IsArmed() || mInterstitialPreloadTimer.IsArmed() ||
        mInterstitialRetryTimer.IsArmed()) {
        return;
    }
    const RemoteConfig& config = RemoteConfig::Instance();
    const float interval = isFirstAd ? config.InterstitialFirstLoadInterval() : config.InterstitialReloadInterval();
    // Time since the last ad counts towards the interval: with 30 seconds set and 12 passed the
    // delay is 18, and with 50 passed it is 0.1.
    const float delay = std::max(ShortestPreloadSeconds, interval - Config::Game::Ads::TimePassedAfterAd());
    mInterstitialPreloadTimer.Arm(*this, delay, [this] { LoadInterstitialAd(); });
}

void QIVAdManager::ScheduleInterstitialRetry() {
    // Nothing is lost by leaving here, because the end of the show schedules a preload itself.
    if (mInterstitialShowFlowActive) {
        return;
    }
    const float delay = mInterstitialBackOff.NextDelay();
    if (RemoteConfig::Instance().RetryInterstitialEnabled()) {
        mInterstitialRetryTimer.Arm(*this, delay, [this] { LoadInterstitialAd(); });
    }
}

bool QIVAdManager::CanShowInterstital() {
    if (mInterstitialShowFlowActive || ShouldSuppressFirstSessionInterstitial()) {
        return false;
    }
    if (IsInterstitialAdReady()) {
        return true;
    }
    // An ad that was loaded but is no longer ready is replaced here, so asking can start a load.
    // Clearing the flag as it is read limits this to one load for each lost ad.
    if (std::exchange(mInterstitialAdExpectedReady, false)) {
        LoadInterstitialAd();
    }
    return false;
}

void QIVAdManager::ShowInterstitial(const std::string& placement, Action onShow, Action onDismiss) {
    RememberMusicLevel();
    if (mInterstitialShowFlowActive) {
        // Bypasses FinishInterstitial, which would cancel the running show's watchdog.
        Guarded("Interstitial onDismiss exception", onDismiss);
        return;
    }
    const auto flow = std::make_shared<Flow>(Flow{placement, std::move(onShow), std::move(onDismiss)});
    if (!CanShowInterstital() || !Guarded("ShowInterstitialAd exception", [&] { ShowInterstitialInternal(flow); })) {
        FinishInterstitial(*flow);
    }
}

void QIVAdManager::ShowInterstitialInternal(const std::shared_ptr<Flow>& flow) {
    flow->OwnsShowFlow = true;
    mInterstitialShowFlowActive = true;
    mInterstitialAdExpectedReady = false;
    mInterstitialPreloadTimer.Cancel();
    mInterstitialRetryTimer.Cancel();
    // Armed before the network is asked, so that a start or end reported during the call can
    // cancel it. If abandoning the ad also reports an end, Finished turns the second
    // FinishInterstitial into a no-op.
    mInterstitialShowStartWatchdog.Arm(*this, InterstitialShowStartTimeoutSeconds, [this, flow] {
        AdsInterface().AbandonInterstitial();
        FinishInterstitial(*flow);
    });
    const auto report = [self = Ref(this), flow](void (QIVAdManager::*handler)(Flow&)) {
        return [self, flow, handler] {
            if (self) {
                ((*self).*handler)(*flow);
            }
        };
    };
    AdsInterface().ShowInterstitialAd(flow->Placement, report(&QIVAdManager::OnInterstitialShown),
                                      report(&QIVAdManager::FinishInterstitial));
}

void QIVAdManager::OnInterstitialShown(Flow& flow) {
    // A start reported after the watchdog gave up is ignored, or onShow would follow onDismiss.
    if (flow.Finished || std::exchange(flow.DidShow, true)) {
        return;
    }
    mInterstitialShowStartWatchdog.Cancel();
    Config::Game::Ads::LastInterstitialShownTime = Time::RealNow();
    QIVAnalytics::Instance().SendInterstitialAdShown(AdsInterface().NetworkName(), flow.Placement);
    Guarded("Interstitial onShow exception", flow.OnShow);
}

void QIVAdManager::FinishInterstitial(Flow& flow) {
    if (std::exchange(flow.Finished, true)) {
        return;
    }
    mInterstitialShowStartWatchdog.Cancel();
    DelayedInvoke(this, MusicReturnSeconds, [this] { RestoreMusicLevel(); });
    // Runs with the lock still held, so a show requested inside onDismiss is turned away. The
    // preload below has to come after the release, because it returns at once while the lock is
    // set.
    Guarded("Interstitial onDismiss exception", flow.OnDismiss);
    if (flow.OwnsShowFlow) {
        mInterstitialShowFlowActive = false;
    }
    ScheduleInterstitialPreload(false);
}

} // namespace vx
