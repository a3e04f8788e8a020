/*
 * Writes the player's saved record into the labels in one pass; a later change shows only after
 * another Initialize. The statistics must come first, because the driver points copy several
 * finished texts from their labels.
 */
#include "menu/pages/StatsMenuManager.h"

#include "engine/widgets/Label.h"
#include "foundation/NumberText.h"
#include "foundation/QIVUtils.h"
#include "foundation/Saturate.h"
#include "foundation/config/GameUtils.h"
#include "player/PlayerData.h"

namespace vx {
namespace {

void ShowCount(const Ref<Label>& label, int count) { label->SetText(std::to_string(count)); }

void ShowTime(const Ref<Label>& label, float seconds) {
    // Saturated first, because converting a float beyond the range of int is undefined.
    label->SetText(QIVUtils::LongSecondsToTime_Hour(SaturateToInt(seconds)));
}

/// For distances and speeds, which are stored in kilometres.
void ShowInPlayerUnits(const Ref<Label>& label, float metric) {
    // A rounded factor: 160 stored kilometres show as 100.00 miles. Only a unit setting of 1
    // converts, and the stored figure is not touched.
    constexpr float KilometresInMile = 1.6f;
    label->SetText(FormatNumber(PlayerData::Instance().Units.Get() == 1 ? metric / KilometresInMile : metric, "0.00"));
}

} // namespace

void StatsMenuManager::Initialize() {
    ShowStatistics();
    ShowDriverPoints();
}

void StatsMenuManager::ShowStatistics() {
    const GameStats& stats = PlayerData::GameStat();
    ShowInPlayerUnits(StatsTotalDistanceValueLabel, stats.TotalDistanceTravelled.Get());
    ShowInPlayerUnits(StatsMaxSpeedValueLabel, stats.MaxSpeed.Get());
    ShowInPlayerUnits(StatsAverageSpeedValueLabel, stats.AverageSpeed.Get());
    ShowTime(StatsReverseDirTimeValueLabel, stats.ReverseDirTime.Get());
    ShowTime(StatsHighSpeedTimeValueLabel, stats.HighSpeedTime.Get());
    ShowTime(StatsTotalRaceTimeValueLabel, stats.TotalRaceTime.Get());
    ShowCount(StatsTotalOvertakesValueLabel, stats.TotalOvertakesTaken.Get());
    // Despite the label's name, this is the best single combo and not a sum.
    ShowCount(StatsTotalComboValueLabel, stats.MaxOvertakeCombo.Get());
    // This count is kept on the player data itself, not among the game statistics.
    ShowCount(StatsMultiplayerRaceWinValueLabel, PlayerData::Instance().MultiplayerRaceWins.Get());
    ShowCount(StatsMoneyEarnedValueLabel, stats.MoneyEarned.Get());
    ShowCount(StatsMoneySpendValueLabel, stats.MoneySpend.Get());
    ShowCount(StatsCoinEarnedValueLabel, stats.GoldEarned.Get());
    ShowCount(StatsNumberOfGamesPlayedValueLabel, stats.NumberOfGamesPlayed.Get());
    ShowCount(StatsNumberOfCrashesValueLabel, stats.NumberOfCrashes.Get());
    ShowCount(StatsNumberOfNitroUsedValueLabel, stats.NumberOfNitroUsed.Get());
}

void StatsMenuManager::ShowDriverPoints() {
    const PlayerData& player = PlayerData::Instance();
    const GameStats& stats = PlayerData::GameStat();
    const CarrierInfo* stage = CarrierInfo::GetCarrierInfoByName(player.CurrentCarrierStage.Get());
    // If no stage has the saved name, the level label keeps its earlier text and the rest is still
    // filled in.
    if (stage) {
        ShowCount(PointCarrierLevelValueLabel, stage->Index);
    }
    // Copying the text keeps the two figures identical, with the same rounding and the same choice
    // of kilometres or miles.
    PointTotalDistanceValueLabel->SetText(StatsTotalDistanceValueLabel->Text());
    PointTotalOvertakesValueLabel->SetText(StatsTotalOvertakesValueLabel->Text());
    PointTotalComboValueLabel->SetText(StatsTotalComboValueLabel->Text());
    PointReverseDirTimeValueLabel->SetText(StatsReverseDirTimeValueLabel->Text());
    PointMultiplayerRaceWinValueLabel->SetText(StatsMultiplayerRaceWinValueLabel->Text());
    PointMoneyEarnedValueLabel->SetText(StatsMoneyEarnedValueLabel->Text());
    PointCoinEarnedValueLabel->SetText(StatsCoinEarnedValueLabel->Text());

    // The parts and the total come from one call, so they belong to the same reckoning; nothing is
    // added up here.
    const auto points = stats.DriverPoints();
    ShowCount(PointTotalDistanceLabel, points.TotalDistance);
    ShowCount(PointTotalOvertakesLabel, points.TotalOvertake);
    ShowCount(PointTotalComboLabel, points.MaxCombo);
    ShowCount(PointReverseDirTimeLabel, points.ReverseDirTime);
    ShowCount(PointCarrierLevelLabel, points.CarrierLevel);
    ShowCount(PointMultiplayerRaceWinLabel, points.MultiplayerRaceWins);
    ShowCount(PointMoneyEarnedLabel, points.MoneyEarned);
    // Shows the points for gold earned; no spending goes into it.
    ShowCount(CoinEarnedSpendLabel, points.GoldEarned);
    ShowCount(PointTotalPointLabel, points.Total);
}

} // namespace vx
