// The members of Config that rest on the saved state or the remote configuration.
#pragma once

#include "foundation/config/Game.h"

#include <string>

namespace vx {
class CarrierInfo;
}

namespace vx::Config::Game {

/// The layout in force: the run's override, or else the player's choice.
bool IsPortrait();
/// Cash.
int MultiplayerWinAward();

namespace Graphics {
bool MirrorsEnabled();
void SetMirrorsEnabled(bool enabled);
bool FloatingDashboardEnabled();
void SetFloatingDashboardEnabled(bool enabled);
} // namespace Graphics

/// Whether advertisements may be shown; asked anew each time.
namespace Ads {
/// Real seconds since the start; -1 before the first.
inline PerRun<double> LastInterstitialShownTime{-1};

bool BannerAdsEnabled();
bool ShowBannerInGame();
bool ShowBannerInMenu();
bool CanShowAppOpenAds();
float ShowInterstitialTimePeriod();
/// Real seconds since the last interstitial, or since the start.
float TimePassedAfterAd();
} // namespace Ads

} // namespace vx::Config::Game

namespace vx::Config::GameUtils {

struct CarrierModeStrings {
    std::string RaceInfo; ///< The goal.
    std::string PriceText;
    std::string Price;
    std::string BonusText;
    std::string Bonus;
    bool BonusIsOnlineCredit = false;
};

/// A stage's description, in the player's language and units.
CarrierModeStrings GetCarrierModeStrings(const CarrierInfo& stage);

} // namespace vx::Config::GameUtils
