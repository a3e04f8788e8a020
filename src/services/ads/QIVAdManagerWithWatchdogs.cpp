/*
 * Shows interstitials and rewarded ads under watchdogs that end a show when the network stays
 * silent. A watchdog first allows a short time for the start, and the report of the start arms it
 * anew with a longer time for the end. When it runs out, the show is finished for the game and
 * then abandoned at the network. Loading is left to mInterstitialLoader, which FinishInterstitial
 * sets going again after shown and refused requests alike. A change of the active scene cancels
 * both watchdogs.
 */
#include "services/ads/QIVAdManagerWithWatchdogs.h"

#include "engine/core/Time.h"
#include "foundation/QIVAnalytics.h"
#include "player/PlayerConfig.h"
#include "player/RemoteConfig.h"

namespace vx {
namespace {

constexpr float StartSeconds = 8;
constexpr float RewardedCloseSeconds = 120;
constexpr float InterstitialCloseSeconds = 30;
constexpr float ReloadSeconds = 0.1f;
constexpr std::string_view InterstitialPlacement = "GameOver";

} // namespace

// Held by the network callbacks and the watchdog together. Whichever ends the show first sets
// Finished, and the others then find nothing to do.
struct QIVAdManagerWithWatchdogs::Flow {
    Action OnShow;
    Action OnDismiss;
    bool Finished = false;
};

// The loader gets functions rather than values, so that it sees the present state of the network
// and the remote settings whenever it asks.
QIVAdManagerWithWatchdogs::QIVAdManagerWithWatchdogs()
    : AdManagerBase(*this, {.ReloadsReadyAd = true, .ReloadSeconds = ReloadSeconds}),
      mInterstitialLoader(*this, {
                                     .IsWanted = [this] { return IsAdsInitialized(); },
                                     .Request =
                                         [this](QIVAdsInterface::Answer answer) {
                                             AdsInterface().ClearInterstitialLoadedActions();
                                             AdsInterface().LoadInterstitialAd(std::move(answer));
                                         },
                                     .MayRetry = [] { return RemoteConfig::Instance().RetryInterstitialEnabled(); },
                                 }) {}

void QIVAdManagerWithWatchdogs::OnEnable() {
    Scenes::OnActiveSceneChanged().Subscribe(this, &QIVAdManagerWithWatchdogs::CancelWatchdogs);
}

void QIVAdManagerWithWatchdogs::OnDisable() {
    Scenes::OnActiveSceneChanged().Unsubscribe(this);
    CancelWatchdogs();
}

void QIVAdManagerWithWatchdogs::CancelWatchdogs() {
    mRewardedWatchdog.Cancel();
    mInterstitialWatchdog.Cancel();
}

void QIVAdManagerWithWatchdogs::StartInterstitialPolicy() {
    mInterstitialLoader.LoadAfter(RemoteConfig::Instance().InterstitialAdLoadingTime());
}

void QIVAdManagerWithWatchdogs::OnRewardedRequested() { WatchRewarded(StartSeconds); }

void QIVAdManagerWithWatchdogs::OnRewardedStarted() { WatchRewarded(RewardedCloseSeconds); }

// One timer serves both waits, because Arm cancels the earlier call: 8 seconds from the request,
// then 120 from the start.
void QIVAdManagerWithWatchdogs::WatchRewarded(float seconds) {
    mRewardedWatchdog.Arm(*this, seconds, [this] {
        FinishRewarded(false);
        AdsInterface().AbandonRewarded();
    });
}

bool QIVAdManagerWithWatchdogs::CanShowInterstital() const {
    // The comparison is strict: with a period of 60 seconds, an ad at exactly 60 is still too
    // early.
    return Config::Game::Ads::TimePassedAfterAd() > Config::Game::Ads::ShowInterstitialTimePeriod() &&
           IsInterstitialAdReady();
}

void QIVAdManagerWithWatchdogs::ShowInterstitial(Action onShow, Action onDismiss) {
    const auto flow = std::make_shared<Flow>(Flow{std::move(onShow), std::move(onDismiss)});
    RememberMusicLevel();
    if (!CanShowInterstital() ||
        !Guarded("ShowInterstitialAd call failed: ", [&] { ShowInterstitialInternal(flow); })) {
        FinishInterstitial(*flow);
    }
}

void QIVAdManagerWithWatchdogs::ShowInterstitialInternal(const std::shared_ptr<Flow>& flow) {
    // An armed watchdog belongs to an earlier flow, and a new request must not take it over before
    // its own ad has started.
    if (!mInterstitialWatchdog.IsArmed()) {
        WatchInterstitial(flow, StartSeconds);
    }
    Config::Game::Ads::LastInterstitialShownTime = Time::RealNow();
    const auto onShow = [self = Ref(this), flow] {
        if (self && !flow->Finished) {
            self->WatchInterstitial(flow, InterstitialCloseSeconds);
            Guarded("Interstitial onShow exception", flow->OnShow);
        }
    };
    // The network's name is read before the show begins. The analytics call needs nothing from
    // this manager, so it is made even if the manager is gone by then.
    const auto onDismiss = [self = Ref(this), flow, network = AdsInterface().NetworkName()] {
        if (self) {
            self->FinishInterstitial(*flow);
        }
        QIVAnalytics::Instance().SendInterstitialAdShown(network, InterstitialPlacement);
    };
    AdsInterface().ShowInterstitialAd(InterstitialPlacement, onShow, onDismiss);
}

void QIVAdManagerWithWatchdogs::WatchInterstitial(const std::shared_ptr<Flow>& flow, float seconds) {
    mWatchedFlow = flow.get();
    // The callback holds the flow, so the address in mWatchedFlow cannot be reused by another flow
    // while the timer is pending. Finishing first means that an end reported during the abandoning
    // finds Finished set and does not call onDismiss again.
    mInterstitialWatchdog.Arm(*this, seconds, [this, flow] {
        FinishInterstitial(*flow);
        AdsInterface().AbandonInterstitial();
    });
}

void QIVAdManagerWithWatchdogs::FinishInterstitial(Flow& flow) {
    if (std::exchange(flow.Finished, true)) {
        return;
    }
    if (&flow == mWatchedFlow) {
        mInterstitialWatchdog.Cancel();
    }
    RestoreMusicLevel();
    Guarded("Interstitial onDismiss exception", flow.OnDismiss);
    mInterstitialLoader.LoadAfter(ReloadSeconds);
}

} // namespace vx
