// The driver's record: lifetime statistics, and the driver points that they earn.
#pragma once

#include "engine/scene/Component.h"

namespace vx {

class Label;
class Widget;

class StatsMenuManager final : public Component {
public:
    Ref<Widget> EditPlayerNameWidget;
    Ref<Label> PlayerNameLabel;

    // The figures that earn points.
    Ref<Label> PointTotalDistanceValueLabel, PointTotalOvertakesValueLabel, PointTotalComboValueLabel;
    Ref<Label> PointReverseDirTimeValueLabel, PointCarrierLevelValueLabel, PointMultiplayerRaceWinValueLabel;
    Ref<Label> PointMoneyEarnedValueLabel, PointCoinEarnedValueLabel;
    // The points that each earns, and their sum.
    Ref<Label> PointTotalDistanceLabel, PointTotalOvertakesLabel, PointTotalComboLabel, PointReverseDirTimeLabel;
    Ref<Label> PointCarrierLevelLabel, PointMultiplayerRaceWinLabel, PointMoneyEarnedLabel, CoinEarnedSpendLabel;
    Ref<Label> PointTotalPointLabel;
    // The statistics.
    Ref<Label> StatsTotalDistanceValueLabel, StatsTotalOvertakesValueLabel, StatsTotalComboValueLabel;
    Ref<Label> StatsReverseDirTimeValueLabel, StatsHighSpeedTimeValueLabel, StatsMultiplayerRaceWinValueLabel;
    Ref<Label> StatsMoneyEarnedValueLabel, StatsMoneySpendValueLabel, StatsCoinEarnedValueLabel;
    Ref<Label> StatsNumberOfGamesPlayedValueLabel, StatsTotalRaceTimeValueLabel, StatsMaxSpeedValueLabel;
    Ref<Label> StatsAverageSpeedValueLabel, StatsNumberOfCrashesValueLabel, StatsNumberOfNitroUsedValueLabel;

    /// Fills every figure from the saved state.
    void Initialize();

private:
    void ShowStatistics();
    void ShowDriverPoints();
};

} // namespace vx
