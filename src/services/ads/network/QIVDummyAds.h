// An ad network with no ads: it always has one ready, and shows it by stopping game time for a moment.
#pragma once

#include "foundation/FindOrCreate.h"
#include "services/ads/network/QIVAdsInterface.h"

namespace vx {

class QIVDummyAds final : public QIVAdsInterface {
public:
    static QIVDummyAds& Instance() { return Lasting<QIVDummyAds>("QIVDummyAds"); }

    void Initialize() override;
    void LoadInterstitialAd(Answer onLoad) override;
    void LoadRewardedVideoAd(Answer onLoad) override;
    void LoadAppOpenAd(Answer onLoad) override;
    bool IsInterstialAdReady() const override { return mInitialized; }
    bool IsRewardedVideoAdReady() const override { return mInitialized; }
    bool IsAppOpenAdReady() const override { return false; }
    void ShowAppOpenAd() override { Log("ShowAppOpenAd"); }
    void ShowBanner(const std::string& position = "top") override { Log("ShowBanner  position=" + position); }
    void HideBanner() override { Log("HideBanner"); }

    void OnCreate() override { Initialize(); }

private:
    void PresentInterstitial() override { StartRoutine(Simulate(false)); }
    void PresentRewarded() override { StartRoutine(Simulate(true)); }
    Routine Simulate(bool rewarded);

    int mShows = 0; ///< One of each format may run at once; the game stands still until the last has gone.
};

} // namespace vx
