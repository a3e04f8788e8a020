/*
 * Runs the rewarded-ad cycle: wait for the network, load, show, finish, load again. mRewardedFlow
 * marks the running show and holds its callback. Each way a show can end goes through
 * FinishRewarded, which empties that mark first, so the callback runs once.
 */
#include "services/ads/AdManagerBase.h"

#include "foundation/scheduling/SafeExecutor.h"
#include "player/PlayerData.h"
#include "player/RemoteConfig.h"
#include "services/ads/network/QIVAdmob.h"
#include "ui/sound/SoundController.h"

#include <fmt/format.h>

namespace vx {
namespace {

constexpr float HeartbeatSeconds = 50;

} // namespace

AdManagerBase::AdManagerBase(Component& self, Rules rules)
    : mSelf(self), mRules(rules),
      mRewardedLoader(
          self,
          {
              .IsWanted = [this] { return IsAdsInitialized() && (mRules.ReloadsReadyAd || !IsRewardedAdReady()); },
              .Request =
                  [this](QIVAdsInterface::Answer answer) {
                      AdsInterface().ClearRewardedVideoLoadedActions();
                      AdsInterface().LoadRewardedVideoAd(std::move(answer));
                  },
              .MayRetry = [] { return RemoteConfig::Instance().RetryRewardedEnabled(); },
              .OnLoaded = [this] { OnVideoReadyEvent.Fire(); },
          }) {}

QIVAdsInterface& AdManagerBase::AdsInterface() const { return mNetwork ? *mNetwork : QIVAdmob::Instance(); }

void AdManagerBase::AwaitNetwork() {
    if (IsAdsInitialized()) {
        StartPolicy();
    } else {
        AdsInterface().OnInitializedEvent.Subscribe(&mSelf, [this] { StartPolicy(); });
    }
}

void AdManagerBase::StartPolicy() {
    // Keeps a repeated initialization event from starting a second heartbeat and a second round of
    // loading.
    AdsInterface().OnInitializedEvent.Unsubscribe(&mSelf);
    mRewardedLoader.LoadAfter(RemoteConfig::Instance().RewardedAdLoadingTime());
    StartInterstitialPolicy();
    OnAdsInitialized.Fire();
    Heartbeat();
}

// Reschedules itself on each beat, which brings loading back even where retries are switched off.
// Load does nothing while a load is out, so beats do not pile up requests.
void AdManagerBase::Heartbeat() {
    DelayedInvoke(mSelf, HeartbeatSeconds, [this] {
        if (!IsRewardedAdReady()) {
            LoadRewardedAd();
        }
        Heartbeat();
    });
}

void AdManagerBase::ShowRewardedAd(const std::string& placement, RewardAnswer onDismiss) {
    if (mRewardedFlow) {
        // No OnVideoWatchedEvent: its subscribers are waiting for the result of the first show.
        if (onDismiss) {
            Guarded("Rewarded onDismiss exception", [&] { onDismiss(false); });
        }
        return;
    }
    // Engaged even when onDismiss is an empty function, so a show without a callback still counts
    // as running.
    mRewardedFlow = std::move(onDismiss);
    RememberMusicLevel();
    OnRewardedRequested();
    // An ad that is not ready and a show that throws both end as not watched. If the show had
    // already finished before it threw, FinishRewarded finds no flow and returns.
    if (!IsRewardedAdReady() || !Guarded("ShowRewardedVideoAd exception", [&] { ShowRewardedInternal(placement); })) {
        FinishRewarded(false);
    }
}

void AdManagerBase::ShowRewardedInternal(const std::string& placement) {
    // Numbers the show, so that a late report is told apart: if show 1 reports while show 2 runs,
    // 1 differs from 2 and is ignored. The owner is tested first, before any member is read.
    const auto isRunning = [this, self = Ref(mSelf), show = ++mRewardedShows] {
        return self && mRewardedFlow && show == mRewardedShows;
    };
    const auto onShow = [this, isRunning] {
        if (isRunning()) {
            OnRewardedStarted();
        }
    };
    const auto onDismiss = [this, isRunning, placement, network = AdsInterface().NetworkName()](bool watched) {
        if (isRunning()) {
            FinishRewarded(watched);
        }
        // Sent for late reports too, even when the owner is gone, so it uses the captured network
        // and placement and nothing from `this`.
        QIVAnalytics::Instance().SendRewardedVideoAdShown(network, placement);
    };
    AdsInterface().ShowRewardedVideoAd(placement, onShow, onDismiss);
}

void AdManagerBase::FinishRewarded(bool watched) {
    // Emptied before the callback runs, so an onDismiss that asks for another ad is not turned
    // away as busy.
    const std::optional<RewardAnswer> onDismiss = std::exchange(mRewardedFlow, std::nullopt);
    if (!onDismiss) {
        return;
    }
    OnRewardedFinished();
    RestoreMusicLevel();
    if (*onDismiss) {
        Guarded("Rewarded onDismiss exception", [&] { (*onDismiss)(watched); });
    }
    Guarded("OnVideoWatchedEvent exception", [&] { OnVideoWatchedEvent.Fire(watched); });
    // Follows a failed show as well as a watched one, so the next ad is requested either way.
    mRewardedLoader.LoadAfter(mRules.ReloadSeconds);
}

void AdManagerBase::RememberMusicLevel() { mMusicLevel = PlayerData::Instance().MusicLevel.Get(); }

void AdManagerBase::RestoreMusicLevel() const { SoundController::Instance().SetMusicLevel(mMusicLevel); }

// ShowRewardedAd takes a false result as a show that failed.
bool AdManagerBase::Guarded(std::string_view what, const Action& action) {
    return SafeExecutor::Guard(fmt::format("[QIVAdManager] {}", what), action, QIVAnalytics::LogLevel::Error);
}

} // namespace vx
