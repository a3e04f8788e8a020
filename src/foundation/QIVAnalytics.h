// What the game reports about itself: races, advertisements, milestones and errors. Before Initialize, all is dropped.
#pragma once

#include "foundation/PerRun.h"

#include <string_view>

namespace vx {

class QIVAnalytics : public QIVSingletone<QIVAnalytics> {
public:
    enum class LogLevel { Critical, Error, Warning, Info, Debug };

    /// Runs once. The game calls it through OrientationCohort::InitializeAnalytics, which knows the player's cohort.
    void Initialize(std::string_view cohort, const std::function<void(bool success)>& onReady);
    bool IsInitialized() const { return mInitialized; }

    void NewErrorEvent(std::string_view message, LogLevel severity) const;
    /// "warning", "error" or "critical" in any case; anything else is debug.
    void NewErrorEvent(std::string_view message, std::string_view severity = {}) const;
    void SendLevelStart(std::string_view gameMode, std::string_view level, std::string_view vehicleKey = {}) const;
    void SendLevelComplete(std::string_view gameMode, std::string_view level, int score,
                           std::string_view vehicleKey = {}) const;
    /// The reason takes the place of the car.
    void SendLevelFail(std::string_view gameMode, std::string_view level, int score, std::string_view reason) const;
    void SendInterstitialAdShown(std::string_view network, std::string_view placement) const;
    void SendRewardedVideoAdShown(std::string_view network, std::string_view placement) const;
    void SendRewardedVideoGetReward(std::string_view network, std::string_view placement) const;
    void SendKeyValueEvent(std::string_view key, float value) const;
    /// Takes the ad network's paid events. Revenue is not reported in this build.
    void SendAdRevenueData(double /*amount*/, std::string_view /*currency*/, std::string_view /*networkName*/,
                           std::string_view /*adPlatform*/, std::string_view /*placement*/, std::string_view /*unit*/,
                           std::string_view /*format*/) const {}

private:
    bool mInitialized = false;
};

} // namespace vx
