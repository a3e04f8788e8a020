/*
 * Answers configuration questions from the player's records, the remote configuration and the
 * device. Values are looked up at each call and not cached here, so a changed setting takes effect
 * at the next question. The part for career stages puts a stage's goal, price and bonus into words
 * through the current IPlayerTexts, if there is one.
 */
#include "player/PlayerConfig.h"

#include "contracts/IPlayerTexts.h"
#include "engine/core/Time.h"
#include "engine/input/Device.h"
#include "foundation/NumberText.h"
#include "player/PlayerData.h"
#include "player/RemoteConfig.h"

#include <algorithm>
#include <fmt/format.h>

namespace vx::Config {

namespace {

constexpr int FirstVersionWithSmallerAward = 170;
constexpr int FirstSessionWithAppOpenAds = 3;
constexpr float KilometresPerMile = 1.6f;

PlayerData& Player() { return PlayerData::Instance(); }
const RemoteConfig& Remote() { return RemoteConfig::Instance(); }
// A device with exactly the required memory passes.
bool HasMemory(int megabytes) { return Device::Current().MemoryMegabytes() >= megabytes; }

/// Rounded as a float first, so that a half which a float holds a little short still rounds up.
std::string ShortNumber(float value) { return FormatNumber(std::round(value * 10) / 10, "##.#"); }

std::string GoalOf(const CarrierInfo& stage, const IPlayerTexts& texts) {
    using Type = CarrierInfo::ECarrierInfoType;
    const bool inMiles = Player().Units.Get() == 1;
    // The stage's distance is in metres: 8000 becomes 8 kilometres, or 8 / 1.6 = 5 miles.
    const float distance = float(stage.Distance) / 1000 / (inMiles ? KilometresPerMile : 1);
    const std::string time = std::to_string(stage.Time);
    switch (stage.Type) {
    case Type::eCheckPoint: return texts.ReachCheckpointsInTime();
    case Type::eTime: return texts.DriveDistanceInTime(ShortNumber(distance), inMiles ? " MIL" : " KM", time);
    case Type::eOvertake: return texts.OvertakeVehiclesInTime(std::to_string(stage.Count), time);
    case Type::ePointBased: return texts.MakePointsInTime(std::to_string(stage.Count), time);
    }
    // Reached when the type is none of the four above; the goal is then left blank.
    return "";
}

} // namespace

namespace Game {

bool IsPortrait() {
    // The override wins without touching the saved choice, which applies again in a run that has
    // no override. It is read only after the check that it exists.
    return HasRuntimeOrientationOverride() ? *RuntimeOrientationOverride.Get() : Player().PortraitModeEnabled.Get();
}

// Goes by the version the player began with, not the one now running, so an update does not change
// the award: 169 earns 2000 and 170 earns 1500. A first version not yet recorded reads as 99999
// and earns 1500.
int MultiplayerWinAward() { return Player().FirstPlayedVersion.Get() < FirstVersionWithSmallerAward ? 2000 : 1500; }

bool Graphics::MirrorsEnabled() { return Player().MirrorsEnabled.Get(); }
void Graphics::SetMirrorsEnabled(bool enabled) { Player().MirrorsEnabled.Set(enabled); }
bool Graphics::FloatingDashboardEnabled() { return Player().FloatingDashboardEnabled.Get(); }
void Graphics::SetFloatingDashboardEnabled(bool enabled) { Player().FloatingDashboardEnabled.Set(enabled); }

bool Ads::BannerAdsEnabled() {
    // The player's own flag, the remote switch and the memory limit must all agree. The menu and
    // in-game checks build on this one, so each adds its own remote switch to these three.
    return Player().AdsEnabled.Get() && Remote().BannerAdsEnabled() && HasMemory(Remote().MinimumBannerRamSize());
}

bool Ads::ShowBannerInGame() { return Remote().ShowBannerInGame() && BannerAdsEnabled(); }
bool Ads::ShowBannerInMenu() { return Remote().ShowBannerInMenu() && BannerAdsEnabled(); }

bool Ads::CanShowAppOpenAds() {
    // A saved session count of 2 still shows none; 3 is the first that may.
    return Player().AdsEnabled.Get() && Player().SessionCount.Get() >= FirstSessionWithAppOpenAds &&
           HasMemory(Remote().MinimumOpenAdRamSize());
}

float Ads::ShowInterstitialTimePeriod() { return Remote().ShowInterstitialTimePeriod(); }
// The -1 that stands for no interstitial yet is raised to 0, so 40 seconds into the run gives 40
// and not 41.
float Ads::TimePassedAfterAd() { return float(Time::RealNow() - std::max(LastInterstitialShownTime.Get(), 0.0)); }

} // namespace Game

GameUtils::CarrierModeStrings GameUtils::GetCarrierModeStrings(const CarrierInfo& stage) {
    // The numbers and the bonus kind are filled in whether or not texts are available.
    CarrierModeStrings strings{.Price = std::to_string(stage.Price),
                               .Bonus = std::to_string(stage.Bonus),
                               .BonusIsOnlineCredit = stage.BonusIsOnlineCredit};
    // Without texts, the goal and both captions stay empty, so a caller must be ready for blank
    // strings.
    if (const IPlayerTexts* texts = IPlayerTexts::Current) {
        strings.RaceInfo = GoalOf(stage, *texts);
        strings.PriceText = texts->FinishLevel();
        strings.BonusText = texts->FinishLevelBonus(stage.BonusTime);
    }
    return strings;
}

} // namespace vx::Config
