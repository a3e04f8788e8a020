// What a finished race pays, and what it adds to the player's records. All of it goes through GameOverInfo.
#pragma once

namespace vx {

class CarrierInfo;
class IVehicleControlInterface;

namespace RaceAccounts {

/// Clears the record, and fills it with what the car did and the money for that.
void MeasureDriving(const IVehicleControlInterface& car, float raceSeconds);
/// Sums the record's money, adds the bonuses, and credits it.
void PayOut();
/// Marks a stage as done and opens the next; pays the time bonus if it was earned.
void CompleteStage(CarrierInfo& stage, bool withBonus);

struct Totals {
    int BestCombo = 0;
    int Crashes = 0;
    bool IsInitialRace = false;
};
/// The lifetime statistics and the driver score, with their leaderboards.
void UpdateStats(const IVehicleControlInterface& car, const Totals& totals);
/// The best scores of the time and infinite modes, with their leaderboards.
void UpdateHighScores(int score);
/// Pays the rest of what makes the race's money that many times as much.
void MultiplyEarnings(int multiplier);

} // namespace RaceAccounts
} // namespace vx
