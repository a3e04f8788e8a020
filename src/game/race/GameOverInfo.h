// The outcome of the last race: filled by the race manager, and read by the result screens.
#pragma once

#include "foundation/PerRun.h"

#include <memory>
#include <string>

namespace vx {
class Texture;
}

namespace vx::Config::Game {

struct GameOverInfo : QIVSingletone<GameOverInfo> {
    /// Clears everything but the two flags that are raised before an online race's record is filled.
    void Reset() {
        GameOverInfo cleared;
        cleared.QuitPenaltyMultiplayer = QuitPenaltyMultiplayer;
        cleared.MultiplayerCancelled = MultiplayerCancelled;
        *this = cleared;
    }
    void ResetMultiplayer() { QuitPenaltyMultiplayer = MultiplayerCancelled = false; }

    float DistanceTraveled = 0; ///< Kilometres.
    float SpeedingSeconds = 0;
    int CloseOvertakes = 0;
    float OppositeLineSeconds = 0;
    std::string MissionCompleted = "--";
    float RaceTime = 0;

    // Cash.
    int DistanceTravelledMoney = 0;
    int SpeedingMoney = 0;
    int CloseOvertakeMoney = 0;
    int OppositeLineMoney = 0;
    int MissionCompletedMoney = 0;
    int TotalMoney = 0;       ///< The five lines above.
    int TotalMoneyBonus1 = 0; ///< The total after the first bonus; 0 without one.
    int TotalMoneyBonus2 = 0;
    std::string Bonus1String;
    std::string Bonus2String;

    int Score = 0;
    int DriverScore = 0;
    int DriverScoreForRace = 0;
    std::string GameOverType; ///< The result's title.
    bool CashDoubler = false;
    int TotalMoneyEarned = 0;
    int TotalGoldEarned = 0;
    int TotalOnlineCoinEarned = 0;
    bool WasInitialRace = false;

    // Online races.
    bool isMultiplayerRace = false;
    bool MultiplayerWin = false;
    std::shared_ptr<Texture> PlayerAvatar;
    std::shared_ptr<Texture> OpponentAvatar;
    std::string PlayerName;
    std::string OpponentName;
    std::string PlayerVehicleName;   ///< The sprite of the car, in the player's paint.
    std::string OpponentVehicleName; ///< The sprite of the car, in the opponent's paint.
    bool QuitPenaltyMultiplayer = false;
    bool MultiplayerCancelled = false;
};

} // namespace vx::Config::Game
