// The player's lifetime statistics.
#pragma once

#include "foundation/PerRun.h"
#include "foundation/config/GameUtils.h"
#include "player/store/Saved.h"

#include <vector>

namespace vx {

class GameStats : public QIVSingletone<GameStats> {
public:
    Saved<float> TotalDistanceTravelled{"34d80394", 0, Counted<float>()}; ///< Kilometres.
    Saved<int> TotalOvertakesTaken{"123xj6ffzr", 0, Counted<int>()};
    Saved<int> MaxOvertakeCombo{"1d25j6gfkr", 0, Counted<int>()};
    Saved<float> ReverseDirTime{"74gah21rszpf", 0, Counted<float>()}; ///< Seconds in the oncoming lane.
    Saved<int> MoneyEarned{"4h4w5573gns", 0, Counted<int>()};
    Saved<int> MoneySpend{"6638cwggx", 0, Counted<int>()};
    Saved<float> HighSpeedTime{"7ch3azof", 0, Counted<float>()};
    Saved<int> GoldEarned{"9z9a0w48fa", 0, Counted<int>()};
    Saved<int> NumberOfGamesPlayed{"7ry2ax5736", 0, Counted<int>()};
    Saved<float> TotalRaceTime{"7c6x53df", 0, Counted<float>()};
    Saved<float> MaxSpeed{"yc7391xxxhhh", 0, Counted<float>()};
    Saved<float> AverageSpeed{"vupf9o4k", 0, Counted<float>()};
    Saved<int> NumberOfCrashes{"8v3xjssk12", 0, Counted<int>()};
    Saved<int> NumberOfNitroUsed{"95172chx34", 0, Counted<int>()};
    Saved<int> DriverScore{"8cb2ahfvxsw", 0, Counted<int>()};

    /// What the statistics earn as they stand, with the current career stage: the one figure that the result
    /// screen, the leaderboard, the statistics page and an online room all show.
    Config::GameUtils::DrivePoint::DriverPointComponents DriverPoints() const;
    /// Saves their total as the driver score, and gives it.
    int StoreDriverScore();
    /// The cash in hand and the cash ever spent, together.
    int64_t Wealth() const;
    /// One level for each 10,000 of wealth, or part of it.
    int PlayerQualityLevel() const;
    void Reset();
    /// In the order of a cloud save.
    std::vector<SavedField> CloudFields();
};

} // namespace vx
