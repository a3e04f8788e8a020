// Figures for advertising, rewards and features, fetched once a run. Until a text arrives, the start values hold.
// docs/remote-config.md describes the text.
#pragma once

#include "engine/core/DateTime.h"
#include "foundation/Singletons.h"

#include <span>

namespace vx {

class RemoteConfig : public QIVSingleManager<RemoteConfig> {
public:
    RemoteConfig();

    /// The first call starts the download. Once that has ended, a call tells the subscribers its result again.
    void Retreive(int timeOut);
    bool IsRetreived() const { return mRetrieved; }
    /// Replaces every figure by the text's; one that the text lacks takes its fallback, not its start value.
    void Parse(std::string_view text);
    /// With true for success. The download's own result drops the subscribers.
    Event<bool> OnRetreivedEvent;

    // Times are seconds, and sizes megabytes.
    float ShowInterstitialTimePeriod() const { return float(mItems[1][0]); }
    float ShowAdsTimePeriod() const { return ShowInterstitialTimePeriod(); }
    int MultiplayerRaceCountForAd() const { return mItems[1][3]; }
    bool RateUsEnabled() const { return mItems[2][0] != 0; }
    bool ForwardAdEventsToAnalytics() const { return IsOn(2, 4); }
    bool UseServerTime() const { return IsOn(4, 0); }
    bool DisableBuyNitroOnGamePlay() const { return IsOn(4, 1); }
    int RewardedCashBase() const { return mItems[5][0]; }
    int RewardedCashDivident() const { return mItems[5][1]; }
    int RewardedCashRound() const { return mItems[5][2]; }
    int DailyBonusBase() const { return mItems[6][0]; }
    float DailyBonusDivident() const { return float(mItems[6][1]); }
    int DailyBonusCoefficient() const { return mItems[6][2]; }
    float DistanceTravelledMoney() const { return float(mItems[7][0]); }
    float SpeedingMoney() const { return Tenths(7, 1); }
    int CloseOvertakeMoney() const { return mItems[7][2]; }
    float OppositeLineSeconds() const { return Tenths(7, 3); }
    bool HardInfiniteMode() const { return IsOn(8, 0); }
    bool smartMatchMaking() const { return IsOn(8, 1); }
    bool ShowBannerInGame() const { return IsOn(8, 2); }
    bool ShowBannerInMenu() const { return IsOn(8, 3); }
    bool BannerAdsEnabled() const { return IsOn(8, 4); }
    bool AdvertingDroneEnabled() const { return IsOn(10, 0); }
    bool DroneAdProviderOne() const { return IsOn(10, 1); }
    bool DroneAdProviderTwo() const { return IsOn(10, 2); }
    bool TutorialEnabled() const { return IsOn(11, 0); }
    bool QuitGameEnabled() const { return IsOn(11, 1); }
    int InGameAdMinRamSize() const { return mItems[12][0]; }
    int MinimumBannerRamSize() const { return mItems[12][1]; }
    int MinimumOpenAdRamSize() const { return mItems[12][3]; }
    bool RetryInterstitialEnabled() const { return IsOn(13, 0); }
    bool RetryRewardedEnabled() const { return IsOn(13, 1); }
    float RewardedAdLoadingTime() const { return Tenths(13, 2); }
    float InterstitialReloadInterval() const { return Tenths(13, 3); }
    float InterstitialAdLoadingTime() const { return InterstitialReloadInterval(); }
    float InterstitialFirstLoadInterval() const { return Tenths(13, 4); }
    bool DontShowAdOnFirstSeason() const { return IsOn(13, 5); }

    const std::vector<std::string>& PremiumCountries() const { return mPremiumCountries; }
    /// Every country is, until a download has succeeded.
    bool IsPremiumCountry(std::string_view countryCode) const;
    std::optional<DateTime> EventShowTimeUTC() const { return mEventTimes[0]; }
    std::optional<DateTime> EventStartTimeUTC() const { return mEventTimes[1]; }
    std::optional<DateTime> EventFinishTimeUTC() const { return mEventTimes[2]; }
    bool HasFormulaEventTimes() const { return mEventTimes[0] && mEventTimes[1] && mEventTimes[2]; }

    void OnCreate() override { Owner().KeepAcrossScenes(); }

private:
    bool IsOn(size_t group, size_t item) const { return mItems[group][item] == 1; }
    float Tenths(size_t group, size_t item) const { return float(mItems[group][item]) / 10; }
    Routine Download(int timeOut);

    std::vector<std::vector<int>> mItems; ///< By group and item, as in the text.
    std::vector<std::string> mPremiumCountries{"US", "TR", "FR"};
    std::array<std::optional<DateTime>, 3> mEventTimes;
    bool mStarted = false;
    bool mFinished = false;
    bool mRetrieved = false;
};

} // namespace vx
