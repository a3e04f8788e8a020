/*
 * Turns the lifetime statistics into a driver score, a wealth figure and a quality level. The
 * score also draws on the race wins and career stage in PlayerData, and wealth on its cash, so
 * these results change with records kept elsewhere. Wealth feeds the quality level, from which
 * rewards are worked out.
 */
#include "player/GameStats.h"

#include "player/CarrierInfo.h"
#include "player/PlayerData.h"

namespace vx {

Config::GameUtils::DrivePoint::DriverPointComponents GameStats::DriverPoints() const {
    const PlayerData& player = PlayerData::Instance();
    // A stage name that the career table does not know counts as index 0.
    const CarrierInfo* stage = CarrierInfo::GetCarrierInfoByName(player.CurrentCarrierStage.Get());
    return Config::GameUtils::DrivePoint::CalculateDriverPoint(
        TotalDistanceTravelled.Get(), TotalOvertakesTaken.Get(), MaxOvertakeCombo.Get(), ReverseDirTime.Get(),
        player.MultiplayerRaceWins.Get(), MoneyEarned.Get(), GoldEarned.Get(), stage ? stage->Index : 0);
}

int GameStats::StoreDriverScore() {
    DriverScore.Set(DriverPoints().Total);
    return DriverScore.Get();
}

// One side is widened before the addition, so two large amounts cannot overflow an int.
int64_t GameStats::Wealth() const { return int64_t{MoneySpend.Get()} + PlayerData::Instance().Cash.Get(); }

int GameStats::PlayerQualityLevel() const {
    constexpr float WealthPerLevel = 10000;
    // Rounds up: 10,000 is level 1 and 10,001 is level 2. No wealth is level 0, and since cash may
    // fall below 0, the level can be negative.
    return int(std::ceil(float(Wealth()) / WealthPerLevel));
}

void GameStats::Reset() {
    // Walks the cloud list, so a statistic left out of CloudFields would be neither saved there
    // nor reset here.
    for (const SavedField& field : CloudFields()) {
        std::visit([](auto* value) { value->Reset(); }, field.Value);
    }
}

std::vector<SavedField> GameStats::CloudFields() {
    return {VX_FIELD(TotalDistanceTravelled),
            VX_FIELD(TotalOvertakesTaken),
            VX_FIELD(MaxOvertakeCombo),
            VX_FIELD(ReverseDirTime),
            VX_FIELD(MoneyEarned),
            VX_FIELD(MoneySpend),
            VX_FIELD(HighSpeedTime),
            VX_FIELD(GoldEarned),
            VX_FIELD(NumberOfGamesPlayed),
            VX_FIELD(TotalRaceTime),
            VX_FIELD(MaxSpeed),
            VX_FIELD(AverageSpeed),
            VX_FIELD(NumberOfCrashes),
            VX_FIELD(NumberOfNitroUsed),
            VX_FIELD(DriverScore)};
}

} // namespace vx
