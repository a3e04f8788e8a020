/*
 * Checks the reward rules apart from their screens: the daily streak kept in PlayerData, the size
 * of the gifts, the time read from a server, and the wheel's angles and prices. The streak and the
 * fallback time are measured against the running clock, so they are compared within one second.
 * The wheel's rules are plain arithmetic and need no engine.
 */
#include "foundation/QIVUtils.h"
#include "game/entry/QIVStringKeys.h"
#include "menu/rewards/DailyGiftsControllerNoAds.h"
#include "menu/rewards/RewardClock.h"
#include "menu/rewards/WheelRules.h"
#include "player/PlayerData.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"

namespace vx {
namespace {

using RewardsTest = EngineTest;

/// The streak of a ten-day calendar, with no screen.
class Streak final : public DailyStreakPage {
public:
    Streak() { DailyGiftsElements.resize(10); }
    void Start() { StartStreak(false, {}); }
    void GetDayBonus() override {}
};

TEST_F(RewardsTest, AStartBringsTheStreakUpToDate) {
    constexpr int64_t Hour = 3600;
    struct Case {
        const char* Name;
        int64_t Elapsed;
        int Next, Ready;
        int NextAfter, ReadyAfter;
        int64_t Wait;
    };
    // After 5 h nothing changes. After 24 h or 30 h a claimed streak moves on, while a waiting
    // gift sends it back to day 1, as do 50 h and a negative time. A Ready of -1 means that no
    // gift waits. The wait runs to the next full day since the stored time: 48 - 30 = 18 h, or 72
    // - 50 = 22 h.
    const Case cases[] = {
        {"the same day", 5 * Hour, 4, 3, 4, 3, 19 * Hour},
        {"the next day", 30 * Hour, 4, -1, 5, 4, 18 * Hour},
        {"a gift left unclaimed", 30 * Hour, 4, 3, 1, -1, 18 * Hour},
        {"a day missed", 50 * Hour, 4, -1, 1, -1, 22 * Hour},
        {"the clock set back", -100, 4, -1, 1, -1, 24 * Hour + 100},
        {"the last day repeats", 24 * Hour, 10, -1, 10, 10, 24 * Hour},
    };
    PlayerData& player = PlayerData::Instance();
    for (const Case& each : cases) {
        SCOPED_TRACE(each.Name);
        // A negative Elapsed puts the stored time in the future, as if the clock had been set back
        // since.
        player.DailyBonusCurrentTime.Set(QIVUtils::GetTimeSeconds() - each.Elapsed);
        player.DailyBonusCurrentDay.Set(each.Next);
        player.DailyBonusBonusDay.Set(each.Ready);
        auto& streak = Object::Create("Streak").Add<Streak>();
        streak.Start();
        EXPECT_EQ(player.DailyBonusCurrentDay.Get(), each.NextAfter);
        EXPECT_EQ(player.DailyBonusBonusDay.Get(), each.ReadyAfter);
        EXPECT_EQ(streak.HasBonus(), each.ReadyAfter > 0);
        EXPECT_NEAR(double(streak.GetNextDailyBonusSeconds()), double(each.Wait), 1);
    }
}

TEST_F(RewardsTest, GiftsGrowInRoundSteps) {
    const auto& page = Object::Create("Gifts").Add<DailyGiftsControllerNoAds>();
    // The steps are not even: money grows by 350 to day 2 and by 300 to day 3. Gold is still 1 on
    // day 6 and becomes 2 on day 7.
    for (const auto& [day, money, gold] : {std::tuple(1, 500, 1),
                                           {2, 850, 1},
                                           {3, 1150, 1},
                                           {6, 2150, 1},
                                           {7, 2500, 2},
                                           {15, 5200, 3},
                                           {31, 10500, 6}}) {
        EXPECT_EQ(page.CalculateDailyMoney(day), money) << day;
        EXPECT_EQ(page.CalculateDailyGold(day), gold) << day;
    }
}

TEST_F(RewardsTest, TheServersTimeHoldsOnlyWhenItIsUsable) {
    LoopbackServer server;
    const std::string good = server.Serve("/good", " 2015*1*2*0*0*5\n");
    // February has no 30th, so this reply has the right form but names no date, and the local time
    // must be used instead.
    const std::string bad = server.Serve("/bad", "2015*2*30*0*0*0");
    const auto read = [this](const std::string& address) {
        QIVStringKeys& keys = QIVStringKeys::Instance();
        keys.ServerTimeLink = address;
        std::optional<int64_t> time;
        RewardClock::Read(keys, true, [&time](int64_t now) { time = now; });
        // The answer comes through a callback that writes to a local variable, so the lambda waits
        // for it before it returns.
        PaceUntil([&time] { return time.has_value(); });
        return time.value_or(0);
    };
    // Seconds count from the start of 2015: the second of January at 0:00:05 is 86,400 + 5. The
    // blank in front and the line break behind do no harm.
    EXPECT_EQ(read(good), 86405);
    const int64_t fallback = read(bad);
    EXPECT_NEAR(double(fallback), double(QIVUtils::GetTimeSeconds()), 1);
}

TEST(WheelRulesTest, EverySpotOfASegmentReadsAsThatSegment) {
    for (int segment = 0; segment < WheelRules::SegmentCount; ++segment) {
        // The first two offsets reach from one edge of a segment to just short of the other; the
        // last two are whole turns, one back and four forward.
        for (const float offset : {-18.0f, 17.9f, -360.0f, 1440.0f}) {
            EXPECT_EQ(WheelRules::SegmentAt(WheelRules::CentreOf(segment) + offset), segment) << offset;
        }
    }
    // A fixed angle ties the numbering to the wheel; the loop alone would pass for any two methods
    // that agree with each other.
    EXPECT_EQ(WheelRules::SegmentAt(94), 9);
}

TEST(WheelRulesTest, PricesRoundHalvesToEven) {
    // Prices go to multiples of 250: 375 is 1.5 steps and 625 is 2.5, and both round to the even
    // 2, giving 500. 1680 is 6.72 steps, so 7, or 1750.
    for (const auto& [price, rounded] : {std::pair(120, 0), {375, 500}, {625, 500}, {1680, 1750}}) {
        EXPECT_EQ(WheelRules::AdjustPrice(price), rounded);
    }
}

} // namespace
} // namespace vx
