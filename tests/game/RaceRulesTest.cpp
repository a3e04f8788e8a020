// The sums of a race: score, money, bonuses, stages and the infinite mode's traffic.
#include "game/race/RaceRules.h"
#include "game/GameLoader.h"
#include "game/race/GameOverInfo.h"
#include "game/race/RaceAccounts.h"
#include "game/race/RaceMode.h"
#include "game/race/RaceScore.h"
#include "player/CarrierInfo.h"
#include "player/PlayerData.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace vx {
namespace {

using Config::Game::GameOverInfo;
using TimeOfDay = GameScenario::ETimeOfDayType;

// GameScenario is one shared object whose mode, hour and gearbox these tests change, so it is set
// up anew before each of them.
struct RaceRulesTest : EngineTest {
    RaceRulesTest() { GameScenario::Instance().Init(); }
};

TEST_F(RaceRulesTest, SpeedAndTheOncomingLaneScore) {
    // 70 still scores nothing and 71 does, so the limit itself is excluded. Each row has a fresh
    // RaceScore, which keeps the points of one second from adding up over the rows.
    const struct {
        Mode Kind;
        float Speed;
        bool Oncoming;
        float Points;
        int Badge;
    } cases[] = {
        {Mode::eTIME, 70, false, 0, 1}, {Mode::eTIME, 71, false, 5.47f, 1}, {Mode::eINFINITE, 120, true, 53.25f, 4}};
    for (const auto& each : cases) {
        GameScenario::Instance().SetModeType(each.Kind);
        RaceScore score;
        score.Drive(each.Speed, each.Oncoming, 1);
        EXPECT_NEAR(score.Points(), each.Points, 0.01f);
        EXPECT_EQ(score.Multiplier(), each.Badge);
    }
}

TEST_F(RaceRulesTest, OvertakesChainWhileTheyComeWithinFourSeconds) {
    auto& owner = Object::Create("owner").Add<Component>();
    RaceScore score;
    std::vector<int> points;
    // The first three overtakes span 7.6 s and still chain, so the four seconds run from the last
    // overtake and not from the first. The gap of 4.2 s starts again at 100, while the best combo
    // stays at 3.
    for (const float gap : {0.0f, 3.8f, 3.8f, 4.2f}) {
        Wait(gap);
        points.push_back(score.Overtake(owner));
    }
    EXPECT_THAT(points, testing::ElementsAre(100, 200, 300, 100));
    EXPECT_EQ(score.MaxCombo(), 3);
}

TEST_F(RaceRulesTest, BonusesCompoundAndRoundTiesToEven) {
    // Manual gears add a tenth and midnight a fifth, one upon the other: 1000 * 1.1 * 1.2 = 1320,
    // and the doubler makes it 2640. The evening's tenth turns 55 into 60.5 and 65 into 71.5,
    // which go to the even 60 and 72. A carrier race has no bonus for the hour, and an online loss
    // of 500 is neither raised nor doubled.
    const struct {
        Mode Kind;
        bool Manual;
        TimeOfDay Hour;
        bool Doubler;
        int Total, Paid;
    } cases[] = {{Mode::eTIME, false, TimeOfDay::eMORNING, false, 1000, 1000},
                 {Mode::eTIME, true, TimeOfDay::eMIDNIGHT, false, 1000, 1320},
                 {Mode::eTIME, true, TimeOfDay::eMIDNIGHT, true, 1000, 2640},
                 {Mode::eINFINITE, false, TimeOfDay::eEVENING, false, 55, 60},
                 {Mode::eINFINITE, false, TimeOfDay::eEVENING, false, 65, 72},
                 {Mode::eCARRIER, true, TimeOfDay::eMIDNIGHT, false, 1000, 1100},
                 {Mode::eMULTIPLAYER, true, TimeOfDay::eMIDNIGHT, true, -500, -500}};
    PlayerData& player = PlayerData::Instance();
    for (const auto& each : cases) {
        GameScenario::Instance().SetModeType(each.Kind);
        GameScenario::Instance().SetAutomaticTransmission(!each.Manual);
        GameScenario::Instance().SetTimeOfDayType(each.Hour);
        player.CashDoubler.Set(each.Doubler);
        // Emptied for each row, so that the balance afterwards is exactly what was paid out.
        player.Cash.Set(0);
        GameOverInfo::Instance().Reset();
        GameOverInfo::Instance().MissionCompletedMoney = each.Total;
        RaceAccounts::PayOut();
        EXPECT_EQ(player.Cash.Get(), each.Paid);
    }
}

TEST_F(RaceRulesTest, OnlyTheCurrentStageOpensTheNextAndTheLastOpensNone) {
    // A reference to the saved value itself, so setting it here changes what CompleteStage finds.
    Saved<std::string>& current = PlayerData::Instance().CurrentCarrierStage;
    const std::tuple<const char*, int, const char*> cases[] = {
        {"LEVEL 5", 5, "LEVEL 6"}, {"LEVEL 5", 3, "LEVEL 5"}, {"LEVEL 80", 80, "LEVEL 80"}};
    for (const auto& [before, won, after] : cases) {
        current.Set(before);
        // Winning stage 3 again while stage 5 is the current one must not move the player, and
        // after stage 80 there is nothing to open.
        RaceAccounts::CompleteStage(*CarrierInfo::GetCarrierInfoByIndex(won), false);
        EXPECT_EQ(current.Get(), after);
    }
}

TEST_F(RaceRulesTest, TheVideoMoneyRaisesTheRacesDriverScoreAsTheStatisticsPageCountsIt) {
    GameStats& stats = PlayerData::GameStat();
    stats.MoneyEarned.Set(34250); // with the first stage, 543 points, where another 100 make 544
    GameScenario::Instance().SetModeType(Mode::eTIME);
    GameOverInfo& info = GameOverInfo::Instance();
    info.Reset();
    info.TotalMoneyEarned = 100;
    info.DriverScore = stats.DriverPoints().Total;
    info.DriverScoreForRace = 543;
    stats.DriverScore.Set(info.DriverScore);
    // Makes sure of the starting point: if the sums behind the score change, the test stops here
    // and not at a puzzling difference further down.
    ASSERT_EQ(info.DriverScore, 543);

    // Doubling 100 earns another 100. That lifts the money to 34350 and the score by one point, in
    // the statistics and in the race's own figures alike.
    RaceAccounts::MultiplyEarnings(2);
    EXPECT_EQ(stats.DriverPoints().Total, 544);
    EXPECT_EQ(info.DriverScore, 544);
    EXPECT_EQ(info.DriverScoreForRace, 544);
    EXPECT_EQ(stats.DriverScore.Get(), 544);

    // Free ride keeps no record of its own, but its money counts all the same.
    GameScenario::Instance().SetModeType(Mode::eFREE);
    // The race's total now stands at 200, so doubling it adds 200 and two points: the saved score
    // goes from 544 to 546. The race's own figure stays at 544.
    RaceAccounts::MultiplyEarnings(2);
    EXPECT_EQ(info.DriverScore, 544);
    EXPECT_EQ(stats.DriverScore.Get(), 546);
}

TEST(RaceRules, TrafficContinuesAndMiles) {
    // The result is an optional, which equals a number only if it holds one. At 1000 it holds
    // none, which is not the same as a density of 0.
    EXPECT_EQ(RaceRules::InfiniteTrafficDensity(8510, true, true), 22);
    EXPECT_EQ(RaceRules::InfiniteTrafficDensity(41510, true, true), 25);
    EXPECT_EQ(RaceRules::InfiniteTrafficDensity(8980, false, true), 14);
    EXPECT_EQ(RaceRules::InfiniteTrafficDensity(7310, false, false), 19);
    EXPECT_EQ(RaceRules::InfiniteTrafficDensity(1000, false, false), std::nullopt);

    EXPECT_TRUE(RaceRules::IsContinueOffered(2, 0));
    EXPECT_FALSE(RaceRules::IsContinueOffered(3, 4));
    EXPECT_FALSE(RaceRules::IsContinueOffered(4, 100));

    // A tenth of a mile counts as 160 here: 5000 / 160 = 31.25, which rounds to 31 and gives 4960.
    // 2000 makes 12.5, and the tie goes to the even 12, so 1920.
    EXPECT_EQ(RaceRules::RoundToTenthsOfMile(5000), 4960);
    EXPECT_EQ(RaceRules::RoundToTenthsOfMile(2000), 1920) << "12.5 tenths is a tie";
}

// Each row is seen from both games: never may both win, whichever time came first.
TEST(RaceRules, BothGamesNameOneWinnerOnline) {
    using RaceRules::OnlineEnd;
    // A is the end of a race as one game sees it, and B the same end as the other sees it, with
    // the two times swapped. Fields that a row leaves out keep their defaults: a time not yet
    // known, and both players in the room.
    struct Row {
        const char* Case;
        OnlineEnd A, B;
        bool AWins, BWins;
    };
    const Row rows[] = {
        {"the later crosser was faster",
         {.Own = 41.74f, .Opponent = 42.04f},
         {.Own = 42.04f, .Opponent = 41.74f},
         1,
         0},
        {"a tie goes to the leader", {.Own = 40, .Opponent = 40, .Leads = true}, {.Own = 40, .Opponent = 40}, 1, 0},
        {"a concession loses", {.Own = 40, .Opponent = 40.02f}, {.Own = 40.02f, .Opponent = 40}, 1, 0},
        {"gone before finishing", {.Own = 40, .IsOpponentInRoom = false}, {.Opponent = 40, .IsInRoom = false}, 1, 0},
        {"cut off after a faster finish",
         {.Own = 40, .Opponent = 39, .IsOpponentInRoom = false},
         {.Own = 39, .Opponent = 40, .IsInRoom = false},
         0,
         1},
        {"a time that never came", {.Own = 40}, {.Opponent = 40}, 1, 0},
        {"neither time known, both in the room", {}, {}, 0, 0},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(RaceRules::WinsOnline(row.A), row.AWins) << row.Case;
        // Both sides are checked against their own column, since each game decides by itself.
        // Leaving the room does not undo a faster finish: 39 beats 40 even for the player who was
        // cut off.
        EXPECT_EQ(RaceRules::WinsOnline(row.B), row.BWins) << row.Case;
    }
    EXPECT_FALSE(RaceRules::WinsOnline({.Opponent = 41.74f})) << "still racing when the opponent's time counts";
    // A cancelled race has no winner, even for the one who stayed when the opponent left.
    EXPECT_FALSE(RaceRules::WinsOnline({.IsOpponentInRoom = false, .IsCancelled = true}));
}

TEST_F(RaceRulesTest, TheLoaderRefusesASecondRaceTooSoonButNeverAfterATeardown) {
    // Empty scenes are enough: the loader needs the names to exist, and midnight leads it to
    // "HighwayNight".
    for (const char* name : {"Entrence", "Menu", "HighwayNight"}) {
        Scenes::Add(name, [] {});
    }
    GameScenario::Instance().SetModeType(Mode::eTIME);
    GameScenario::Instance().SetTimeOfDayType(TimeOfDay::eMIDNIGHT);
    GameLoader& loader = GameLoader::Instance();
    ASSERT_TRUE(loader.LoadGame({}));
    Wait(1);
    EXPECT_EQ(Scenes::ActiveName(), "HighwayNight");
    // Only about a second after the first load, so this one is refused. The call after a teardown,
    // made at the same moment, goes through.
    EXPECT_FALSE(loader.LoadGame({}));
    loader.LoadGameAfterTeardown({});
    EXPECT_TRUE(loader.IsLoading());
    // After this wait an ordinary load is accepted again, so the refusal wears off by itself.
    Wait(3.6f);
    EXPECT_TRUE(loader.LoadGame({}));
}

} // namespace
} // namespace vx
