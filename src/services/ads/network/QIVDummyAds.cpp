/*
 * Answers ad requests from timers: interstitial and rewarded loads succeed after a moment,
 * app-open loads fail, and a show is a routine that reports its opening, waits and reports its
 * end, a rewarded one as watched.
 */
#include "services/ads/network/QIVDummyAds.h"

#include "foundation/scheduling/DelayedInvoke.h"
#include "foundation/timers/GameSpeed.h"

namespace vx {
namespace {

constexpr float LoadSeconds = 0.05f;
constexpr float ShowSeconds = 2;

} // namespace

void QIVDummyAds::Initialize() {
    if (!std::exchange(mInitialized, true)) {
        mNetworkName = "dummy";
        ThrowOnInitlizedEvent();
    }
}

void QIVDummyAds::LoadInterstitialAd(Answer onLoad) {
    mOnInterstitialLoadedAction = std::move(onLoad);
    DelayedInvoke(this, LoadSeconds, [this] { ThrowOnInterstitialLoadedEvent(true); });
}

void QIVDummyAds::LoadRewardedVideoAd(Answer onLoad) {
    mOnRewardedLoadedAction = std::move(onLoad);
    DelayedInvoke(this, LoadSeconds, [this] { ThrowOnRewardedVideoLoadEvent(true); });
}

void QIVDummyAds::LoadAppOpenAd(Answer onLoad) {
    mOnApOpenAdLoadedAction = std::move(onLoad);
    DelayedInvoke(this, LoadSeconds, [this] { ThrowOnAppOpenAdLoadedEvent(false); });
}

Routine QIVDummyAds::Simulate(bool rewarded) {
    if (mShows++ == 0) {
        GameSpeed::Hold(GameSpeed::EHolder::eFullScreenAd);
    }
    rewarded ? ThrowOnRewardedShown() : ThrowOnInterstitialShown();
    co_await RealSeconds{ShowSeconds};
    // Shows begun at 0 s and 1 s raise the count to 2; it falls to 1 at 2 s and to 0 at 3 s, when
    // the hold is released. The wait is in real seconds, as game time is held meanwhile.
    if (--mShows == 0) {
        GameSpeed::Release(GameSpeed::EHolder::eFullScreenAd);
    }
    rewarded ? ThrowOnRewardedVideoWatchedEvent(true) : ThrowOnInterstitialDismissed();
}

} // namespace vx
