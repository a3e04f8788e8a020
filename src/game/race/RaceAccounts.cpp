/*
 * Turns a finished race into money, bonuses, lifetime statistics, high scores and leaderboard
 * reports. The functions hand their results on through the shared GameOverInfo record, so their
 * order matters. MeasureDriving comes first because it clears the record; PayOut then sums the
 * money lines and credits them. UpdateStats reads the money that PayOut left and the gold that
 * CompleteStage added, so it follows both. MultiplyEarnings works on amounts that are already
 * credited and, outside free ride, on the score gain that UpdateStats stored.
 */
#include "game/race/RaceAccounts.h"

#include "contracts/IVehicleControlInterface.h"
#include "foundation/config/GameUtils.h"
#include "game/race/GameOverInfo.h"
#include "game/race/RaceAnalytics.h"
#include "game/race/RaceMode.h"
#include "game/race/RaceRules.h"
#include "localisation/LocalizedStringBuilder.h"
#include "player/CarrierInfo.h"
#include "player/PlayerData.h"
#include "player/RemoteConfig.h"
#include "services/games/GameServiceInterface.h"

#include <fmt/core.h>

namespace vx::RaceAccounts {

namespace {

using Config::Game::GameOverInfo;

struct Bonus {
    int Percent;
    std::string Reason;
};

// Yields two bonuses at most, since sunset and night exclude each other; that matches the two
// bonus slots of the record. The transmission bonus comes first, and career races get no bonus for
// the time of day.
std::vector<Bonus> EarnedBonuses() {
    using TimeOfDay = GameScenario::ETimeOfDayType;
    const GameScenario& scenario = GameScenario::Instance();
    std::vector<Bonus> bonuses;
    if (!scenario.AutomaticTransmission()) {
        bonuses.push_back({10, LocalizedStringBuilder::ManualTransmission()});
    }
    if (!IsCareer() && scenario.TimeOfDayType() == TimeOfDay::eEVENING) {
        bonuses.push_back({10, LocalizedStringBuilder::Sunset()});
    } else if (!IsCareer() && scenario.TimeOfDayType() == TimeOfDay::eMIDNIGHT) {
        bonuses.push_back({20, LocalizedStringBuilder::Night()});
    }
    return bonuses;
}

template <class T> void KeepHigher(Saved<T>& record, T value) { record.Set(std::max(record.Get(), value)); }

/// Stores what the lifetime statistics earn now; before is the saved score from before this race.
void UpdateDriverScore(int before) {
    GameOverInfo& info = GameOverInfo::Instance();
    info.DriverScore = PlayerData::GameStat().StoreDriverScore();
    // If the saved score was 1200 and is 1350 now, the race earned 150.
    info.DriverScoreForRace = info.DriverScore - before;
}

} // namespace

void MeasureDriving(const IVehicleControlInterface& car, float raceSeconds) {
    GameOverInfo& info = GameOverInfo::Instance();
    // Whatever else describes this race, such as the mission's money, has to be written after this
    // call or it is lost.
    info.Reset();
    info.DistanceTraveled = float(car.GetDistanceMeters()) / 1000;
    info.SpeedingSeconds = car.GetTotalHighSpeedSeconds();
    info.CloseOvertakes = car.GetTotalOvertake();
    // The zero for one-way races also keeps the money line below and the lifetime ReverseDirTime
    // free of this race.
    info.OppositeLineSeconds = IsTwoWay() ? car.GetTotalReverseLineSeconds() : 0;
    info.RaceTime = raceSeconds;

    const RemoteConfig& rates = RemoteConfig::Instance();
    // Each line drops its own fraction before the sum: 3.7 km at a rate of 15 makes 55.5 and pays
    // 55.
    info.DistanceTravelledMoney = int(info.DistanceTraveled * rates.DistanceTravelledMoney());
    info.SpeedingMoney = int(info.SpeedingSeconds * rates.SpeedingMoney());
    info.CloseOvertakeMoney = info.CloseOvertakes * rates.CloseOvertakeMoney();
    info.OppositeLineMoney = int(info.OppositeLineSeconds * rates.OppositeLineSeconds());
}

void PayOut() {
    GameOverInfo& info = GameOverInfo::Instance();
    // The mission's money can be negative, as a quit penalty, and so the total can fall below
    // zero.
    info.TotalMoney = info.DistanceTravelledMoney + info.SpeedingMoney + info.CloseOvertakeMoney +
                      info.OppositeLineMoney + info.MissionCompletedMoney;
    int credited = info.TotalMoney;
    // Bonuses compound, each working on the result of the one before: 1000 with 10% and 20%
    // becomes 1100 and then 1320, not 1300. A total of zero or less gets none, so a penalty is
    // never enlarged.
    for (const Bonus& bonus : credited > 0 ? EarnedBonuses() : std::vector<Bonus>{}) {
        // An empty first text marks the first slot as free. It has to be read before the lines
        // below fill that slot, and it relies on the record having been reset for this race.
        const bool isFirst = info.Bonus1String.empty();
        // The product is widened to 64 bits because it may not fit an int. Ties go to the even
        // number: 1015 with 10% is 1116.5 and becomes 1116.
        credited = RaceRules::RoundedQuotient(int64_t{credited} * (100 + bonus.Percent), 100);
        (isFirst ? info.TotalMoneyBonus1 : info.TotalMoneyBonus2) = credited;
        (isFirst ? info.Bonus1String : info.Bonus2String) = fmt::format("+ {}%   {}", bonus.Percent, bonus.Reason);
    }
    PlayerData& player = PlayerData::Instance();
    // The doubler counts only for a gain; otherwise it would double a penalty too.
    info.CashDoubler = player.CashDoubler.Get() && credited > 0;
    info.TotalMoneyEarned = info.CashDoubler ? 2 * credited : credited;
    player.Cash.Add(info.TotalMoneyEarned);
}

void CompleteStage(CarrierInfo& stage, bool withBonus) {
    PlayerData& player = PlayerData::Instance();
    stage.Done.Set(true);
    // The initial stage is only marked as done: it neither moves the player on nor pays a bonus.
    if (stage.Index == CarrierInfo::InitialIndex) {
        return;
    }
    const CarrierInfo* next = CarrierInfo::GetCarrierInfoByIndex(stage.Index + 1);
    // Progress moves only from the stage that the player is on, so replaying an earlier one
    // doesn't set it back. After the last stage there is no next one, and the current stage stays.
    if (next && player.CurrentCarrierStage.Get() == stage.Name.Get()) {
        player.CurrentCarrierStage.Set(next->Name.Get());
    }
    if (withBonus) {
        GameOverInfo& info = GameOverInfo::Instance();
        (stage.BonusIsOnlineCredit ? player.MultiPlayerRaceCoin : player.Gold).Add(stage.Bonus);
        (stage.BonusIsOnlineCredit ? info.TotalOnlineCoinEarned : info.TotalGoldEarned) += stage.Bonus;
    }
}

void UpdateStats(const IVehicleControlInterface& car, const Totals& totals) {
    const GameOverInfo& info = GameOverInfo::Instance();
    PlayerData& player = PlayerData::Instance();
    GameStats& stats = PlayerData::GameStat();
    KeepHigher(stats.MaxOvertakeCombo, totals.BestCombo);
    KeepHigher(stats.MaxSpeed, car.GetMaxReachedSpeed());
    stats.NumberOfNitroUsed.Add(car.GetNitroUsed() ? 1 : 0);
    stats.TotalRaceTime.Add(info.RaceTime);
    stats.TotalDistanceTravelled.Add(info.DistanceTraveled);
    stats.MoneyEarned.Add(info.TotalMoneyEarned);
    stats.GoldEarned.Add(info.TotalGoldEarned);
    stats.TotalOvertakesTaken.Add(info.CloseOvertakes);
    stats.NumberOfCrashes.Add(totals.Crashes);
    stats.ReverseDirTime.Add(info.OppositeLineSeconds);
    stats.HighSpeedTime.Add(info.SpeedingSeconds);
    const float seconds = stats.TotalRaceTime.Get();
    // Kilometres per second times 3600 gives km/h: 10 km in 400 s is 90. Both totals must already
    // include this race, and the check avoids a division by zero.
    stats.AverageSpeed.Set(seconds > 0 ? stats.TotalDistanceTravelled.Get() / seconds * 3600 : 0);
    if (info.MultiplayerWin) {
        const bool isFriend = GameScenario::Instance().MultiRaceType() == GameScenario::EMultiRaceType::eFRIEND;
        player.MultiplayerRaceWins.Add(1);
        player.FriendMultiplayerRaceWins.Add(isFriend ? 1 : 0);
    }
    // Comes after the statistics above, since the score is computed from them. The argument is the
    // old score, read before the call overwrites it.
    UpdateDriverScore(stats.DriverScore.Get());
    // The initial race counts in the statistics above, but not as a game played nor on the
    // leaderboards.
    if (totals.IsInitialRace) {
        return;
    }
    stats.NumberOfGamesPlayed.Add(1);
    RaceAnalytics::SendRacesPlayed();

    GameServiceInterface& boards = GameServiceInterface::Instance();
    boards.ReportScore("DRIVER", info.DriverScore);
    // Distance and combo are this race's own values, while the driver score and the multiplayer
    // wins are lifetime ones.
    boards.ReportScore("DISTANCE", car.GetDistanceMeters());
    boards.ReportScore("COMBO", totals.BestCombo);
    if (IsOnline()) {
        boards.ReportScore("MULTIPLAYER", player.MultiplayerRaceWins.Get());
    }
}

// The record only ever rises, but the leaderboard is sent this race's score even when it is lower.
// Other modes store and report nothing here.
void UpdateHighScores(int score) {
    PlayerData& player = PlayerData::Instance();
    if (CurrentMode() == Mode::eTIME) {
        KeepHigher(IsTwoWay() ? player.MaxTimeScoreTwoWay : player.MaxTimeScoreOneWay, score);
        GameServiceInterface::Instance().ReportScore(IsTwoWay() ? "TIME_TWO" : "TIME_ONE", score);
    } else if (CurrentMode() == Mode::eINFINITE) {
        KeepHigher(IsTwoWay() ? player.MaxInfiniteScoreTwoWay : player.MaxInfiniteScoreOneWay, score);
        GameServiceInterface::Instance().ReportScore(IsTwoWay() ? "INFINITE_TWO" : "INFINITE_ONE", score);
    }
}

void MultiplyEarnings(int multiplier) {
    int& earned = GameOverInfo::Instance().TotalMoneyEarned;
    // One share was credited by PayOut, so only the rest is added: 500 with a multiplier of 3 adds
    // 1000. The record is multiplied last because both additions need the old amount.
    PlayerData::Instance().Cash.Add(earned * (multiplier - 1));
    PlayerData::GameStat().MoneyEarned.Add(earned * (multiplier - 1));
    earned *= multiplier;
    // The money earned counts for driver points, so the score and its leaderboard follow the video's money too.
    const GameOverInfo& info = GameOverInfo::Instance();
    if (CurrentMode() == Mode::eFREE) {
        PlayerData::GameStat().StoreDriverScore(); // free ride keeps no statistics of the race itself
    } else {
        // Subtracting the gain gives back the score from before the race, so the new gain covers
        // the race and the extra money together: 1350 - 150 is 1200, and a new score of 1380 makes
        // the gain 180.
        UpdateDriverScore(info.DriverScore - info.DriverScoreForRace);
    }
    if (!info.WasInitialRace) {
        GameServiceInterface::Instance().ReportScore("DRIVER", PlayerData::GameStat().DriverScore.Get());
    }
}

} // namespace vx::RaceAccounts
