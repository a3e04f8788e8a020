// The ad network that the game uses: the platform's ad service, whose reports all pass through this component's queue.
#pragma once

#include "engine/core/DateTime.h"
#include "platform/ads/HouseAds.h"
#include "services/ads/AdTimer.h"
#include "services/ads/network/QIVAdsInterface.h"

namespace vx {

class QIVAdmob : public QIVAdsInterface {
public:
    /// A show of which the platform says nothing for this long has failed. Every manager's watchdog is quicker.
    static constexpr float SilentShowSeconds = 150;

    static QIVAdmob& Instance();

    void Initialize() override;

    // QIVAdmobFullScreen.cpp
    void LoadInterstitialAd(Answer onLoad) override;
    bool IsInterstialAdReady() const override { return IsReady(mInterstitial); }
    void AbandonInterstitial() override { EndShow(mInterstitial); }
    void LoadRewardedVideoAd(Answer onLoad) override;
    bool IsRewardedVideoAdReady() const override { return IsReady(mRewarded); }
    bool RewardedOptionAvailable(std::string_view placement) override;
    void AbandonRewarded() override { EndShow(mRewarded); }

    /// Answers false at once, so that the start-up need not wait, and then again with the result.
    void LoadAppOpenAd(Answer onLoad) override;
    bool IsAppOpenAdReady() const override;
    void ShowAppOpenAd() override;
    void OnAppStateChanged(bool inForeground);

    void ShowBanner(const std::string& position = "top") override;
    void HideBanner() override;

protected:
    struct Unit {
        ads::Format Format;
        std::string_view RevenueName;
        std::string Id;
        std::shared_ptr<ads::FullScreenAd> Loaded;
        std::shared_ptr<ads::FullScreenAd> Showing; ///< Apart, so that a new load cannot end a show.
        bool Requested = false;
        AdTimer Silence;
    };

    virtual void RetreiveAdUnitIDs();

    Unit mAppOpen{ads::Format::eAppOpen};

private:
    /// A handler for the platform that hands its report to the queue.
    template <class Handler> auto Queued(Handler handler) {
        return [self = Ref(this), handler](const auto&... args) {
            if (self) {
                self->RunOnTheUpdate([handler, args...] { handler(args...); });
            }
        };
    }

    void PresentInterstitial() override { Present(mInterstitial); }
    void PresentRewarded() override { Present(mRewarded); }
    bool IsReady(const Unit& unit) const { return mInitialized && unit.Loaded && unit.Loaded->CanShow(); }
    void Load(Unit& unit, const Answer& answer);
    void Present(Unit& unit);
    void Follow(Unit& unit);
    void OnClosed(Unit& unit);
    void EndShow(Unit& unit, bool watched = false);
    void ReportEnd(const Unit& unit, bool watched);
    void Mute(const Unit& unit);
    void Unmute(const Unit& unit);
    void ReportRevenue(const ads::Revenue& revenue, const std::string& unitId, std::string_view name) const;

    void PlaceBanner(const std::string& position);
    void RemoveBanner();
    void ReportBannerHeight();

    std::string mAppID;
    std::string mBannerID;
    Unit mInterstitial{ads::Format::eInterstitial, "Interstitial_ad"};
    Unit mRewarded{ads::Format::eRewarded, "Rewarded_ad"};
    bool mRewardSucceeded = false;
    DateTime mAppOpenAdExpireTime;
    std::unique_ptr<ads::BannerSlot> mBannerView;
    ads::BannerPlace mBannerPosition = ads::BannerPlace::eTop;
    bool mBannerAdLoaded = false;
    std::optional<ads::Format> mMutedFor;
    float mPrevVolume = 1;
};

class AndroidAdmob final : public QIVAdmob {
protected:
    void RetreiveAdUnitIDs() override;
};

/// Has no app-open ads.
class IOSAdmob final : public QIVAdmob {};

} // namespace vx
