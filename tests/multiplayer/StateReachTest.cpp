#include "multiplayer/sync/StateReach.h"
#include "foundation/config/Game.h"
#include "multiplayer/sync/FinishCheck.h"

#include <gtest/gtest.h>

#include <functional>

namespace vx {
namespace {

using Config::Game::TimeScale;
using RtmMessages::PlayerState;
using Verdict = FinishCheck::EVerdict;

constexpr float Line = 500;      // Metres from the start.
constexpr double Transit = 0.7;  // Real seconds that each report is on its way: two hops of a slow network.
constexpr float StateStep = 0.1; // Real seconds between reports.

/// Reports of a car that leaves its start with our own and drives at that speed, whose finish's own word comes
/// late: the car goes on past the line and reports for that long after it. Gives the race time of its finish.
float DriveAndReportPastTheLine(StateReach& reach, const PeerReach::RaceClocks& clocks, float speedMs,
                                double reportsAfterFinish) {
    const float metresEachStep = speedMs * StateStep * TimeScale;
    const double crossing = Line / metresEachStep * StateStep;
    for (double sent = StateStep; sent < crossing + reportsAfterFinish; sent += StateStep) {
        const PlayerState state{
            .PositionX = 1.67f, .PositionZ = float(sent / StateStep) * metresEachStep, .SpeedMs = speedMs};
        EXPECT_TRUE(reach.Admit(state, sent + Transit, clocks)) << "an honest report at " << sent << " s";
    }
    return float(crossing * TimeScale);
}

// A finish is held to the reports from short of the line. One from past it came after the finish, so however late
// the finish's word arrives behind the car's last reports, an honest time still counts; and a time that the reports
// from short of the line rule out still does not.
TEST(StateReach, TheFinishIsHeldToTheReportsFromShortOfTheLine) {
    const PeerReach::RaceClocks clocks{.OwnStart = 0, .TheirStart = Transit};
    float finish = 0;
    for (const double late : {0.0, 1.0, 2.5, 4.0}) {
        StateReach reach(0, Line);
        finish = DriveAndReportPastTheLine(reach, clocks, 50, late);
        const double now = finish / TimeScale + late + Transit;
        EXPECT_TRUE(reach.CouldHaveCovered(Line, now, clocks)) << "the finish's word " << late << " s late";
        EXPECT_LE(reach.EarliestFinishRaceSeconds(), finish) << "the finish's word " << late << " s late";
    }
    // A car that reported its way at half that speed cannot claim the faster car's time.
    StateReach slow(0, Line);
    DriveAndReportPastTheLine(slow, clocks, 25, 1);
    EXPECT_GT(slow.EarliestFinishRaceSeconds(), finish);
}

constexpr float Course = 3000;

/// An honest game, on the opponent's side of the link: each frame runs its race clock by the frame's real time, but
/// by no more than the engine's longest step, and it reports its car every tenth of a second of race time. Its states
/// reach the check after a transit that jitters, unless they are lost.
struct HonestGame {
    FinishCheck& Check;
    float Speed = 80; ///< m/s
    double FrameSeconds = 1 / 60.0;
    double Real = 0; ///< Seconds since both races began
    float Race = 0;  ///< Its race clock
    float Z = 0;
    float SinceState = 0;
    int Sent = 0;
    std::function<bool(double)> IsLost = [](double) { return false; };

    void Frame(double seconds) {
        Real += seconds;
        const float dt = std::min(float(seconds), 1 / 3.0f) * TimeScale;
        Race += dt;
        Z += Speed * dt;
        SinceState += dt;
        if (SinceState >= 0.1f) {
            SinceState = 0;
            // Three in four come quickly; the fourth, slowly, after the next.
            const double transit = ++Sent % 4 == 0 ? 0.6 : 0.15;
            if (!IsLost(Real)) {
                Later.push_back({Real + transit, PlayerState{.PositionX = 1.67f, .PositionZ = Z, .SpeedMs = Speed}});
            }
        }
    }
    /// Runs frames for so many real seconds; the states that have arrived by then are handed over.
    void Run(double seconds) {
        for (const double end = Real + seconds; Real < end;) {
            Frame(FrameSeconds);
            Deliver();
        }
    }
    /// Its next frame is as long as the freeze, and counts the longest step.
    void Freeze(double seconds) {
        Frame(seconds);
        Deliver();
    }
    void Deliver() {
        std::erase_if(Later, [&](const auto& arrival) {
            if (arrival.first > Real) {
                return false;
            }
            Check.Admit(arrival.second, arrival.first);
            return true;
        });
    }
    /// Drives to the line, and gives its race time there.
    float Finish() {
        while (Z < Course) {
            Run(FrameSeconds);
        }
        return Race;
    }

    std::vector<std::pair<double, PlayerState>> Later;
};

FinishCheck StartedCheck() {
    FinishCheck check;
    check.PlaceCar(0, Course);
    check.OwnStart(0);
    check.TheirStart(0.15);
    return check;
}

// However an honest game's clock is held back, by freezes shorter than the relay's limit of silence, by frames longer
// than the engine counts, or by states lost in a blackout, the check takes its true time when the word of it comes.
TEST(FinishCheck, TakesTheTimeOfAnHonestGameWhoseClockWasHeldBack) {
    struct Case {
        const char* Name;
        std::function<void(HonestGame&)> Race;
    };
    const Case cases[] = {
        {"steady", [](HonestGame&) {}},
        {"frozen for 4.8 s", [](HonestGame& game) { game.Run(20), game.Freeze(4.8); }},
        {"frozen three times for 2 s",
         [](HonestGame& game) {
             for (int each = 0; each < 3; ++each) {
                 game.Run(5), game.Freeze(2);
             }
         }},
        {"frozen five times for 4.9 s",
         [](HonestGame& game) {
             for (int each = 0; each < 5; ++each) {
                 game.Run(2), game.Freeze(4.9);
             }
         }},
        {"at two frames a second from 6 s in", [](HonestGame& game) { game.Run(6), game.FrameSeconds = 0.5; }},
        {"at a frame a second", [](HonestGame& game) { game.FrameSeconds = 1; }},
        {"blacked out for 4 s",
         [](HonestGame& game) { game.IsLost = [](double real) { return real > 30 && real < 34; }; }},
    };
    for (const Case& each : cases) {
        FinishCheck check = StartedCheck();
        HonestGame game{check};
        each.Race(game);
        const float time = game.Finish();
        game.Run(0.7);
        EXPECT_EQ(check.Claim(time, game.Real, std::nullopt), Verdict::eCounts)
            << each.Name << ": " << time << " s of race time, " << game.Real << " s of real time";
    }
}

// A finish whose word comes before the states that carry its car to the line awaits them, and counts once they come.
TEST(FinishCheck, AFinishAwaitsTheStatesThatCarryItsCarToTheLine) {
    FinishCheck check = StartedCheck();
    HonestGame game{check, 50};
    game.Run(42);
    ASSERT_LT(game.Z, Course - 400);
    EXPECT_EQ(check.Claim(58, game.Real, std::nullopt), Verdict::eAwaitsItsCar);
    EXPECT_FALSE(check.TakeProvenClaim(game.Real));
    game.Finish();
    game.Run(0.7);
    EXPECT_EQ(check.TakeProvenClaim(game.Real), 58);
    EXPECT_FALSE(check.TakeProvenClaim(game.Real)) << "once";
}

// What a liar says or leaves unsaid: silence, states beyond the bound, and a car that moves as none can. None of it
// brings a claim home, and what the car could not have done is not believed. The honest car of these takes 60 s over
// the course, and the liar claims to be better.
TEST(FinishCheck, NoSilenceNorImpossibleStateCarriesALieToTheLine) {
    const auto drive = [](FinishCheck& check, double from, double to, float speed, float z, float lead = 0) {
        for (double real = from; real < to; real += 0.1, z += speed * 0.1f * TimeScale) {
            check.Admit(PlayerState{.PositionZ = z + lead, .SpeedMs = speed}, real);
        }
        return z;
    };
    struct Lie {
        const char* Name;
        std::function<void(FinishCheck&)> Says;
        float Claim;
        double At; ///< Real seconds
    };
    const Lie lies[] = {
        {"silent after 800 m, then 1 s better", [&](FinishCheck& check) { drive(check, 0, 20, 33, 0); }, 59, 52},
        {"silent for 10 s after 800 m, then on at its speed",
         [&](FinishCheck& check) { drive(check, 30, 86, 33, drive(check, 0, 20, 33, 0)); }, 59, 86},
        {"states beyond the bound",
         [&](FinishCheck& check) { drive(check, 10, 16, 33, drive(check, 0, 10, 33, 0), 300); }, 29, 16},
        {"silent for 10 s", [&](FinishCheck& check) { drive(check, 0, 10, 33, 0); }, 31, 20},
    };
    for (const Lie& lie : lies) {
        FinishCheck check = StartedCheck();
        lie.Says(check);
        EXPECT_NE(check.Claim(lie.Claim, lie.At, std::nullopt), Verdict::eCounts) << lie.Name;
        EXPECT_FALSE(check.TakeProvenClaim(lie.At + 10)) << lie.Name;
    }
    // A car far down the road in the countdown is not believed, nor anything that drives on from there.
    FinishCheck check;
    check.PlaceCar(0, Course);
    EXPECT_FALSE(check.Admit(PlayerState{.PositionZ = 650}, -1));
    check.OwnStart(0);
    drive(check, 0, 21, 138, 650);
    EXPECT_NE(check.Claim(27, 22, std::nullopt), Verdict::eCounts);
}

// The reach that each state is held to: what a car can do since the last believed one.
// Our own game stops for a while, as under a long load or a frozen machine, while a fast car goes on reporting: its
// states wait for us and all come in the same frame. Together they carry the car no farther than the real time since
// the last believed one lets it go, and each is believed; so are those that come after, and its finish.
TEST(FinishCheck, StatesThatWaitedForOurOwnFrozenGameComeTogether) {
    FinishCheck check;
    check.NewRace();
    check.PlaceCar(0, Course);
    check.OwnStart(0);
    check.TheirStart(Transit);
    // A car that gains 12 m/s each second of race time up to 120 m/s, as the fastest one nearly does.
    constexpr double FrozenFrom = 12, FrozenFor = 4.8;
    float z = 0, speed = 20;
    double sent = 0, crossing = 0;
    for (; z < Course + 100; sent += StateStep) {
        speed = std::min(120.0f, speed + 12 * StateStep * TimeScale);
        z += speed * StateStep * TimeScale;
        crossing = z < Course ? sent : crossing;
        const double arrival = sent + Transit;
        const double seen = arrival > FrozenFrom && arrival < FrozenFrom + FrozenFor ? FrozenFrom + FrozenFor : arrival;
        ASSERT_TRUE(check.Admit({.PositionX = 1.67f, .PositionZ = z, .SpeedMs = speed}, seen))
            << "an honest report sent at " << sent << " s, seen at " << seen;
    }
    EXPECT_EQ(check.Claim(float(crossing * TimeScale), sent + Transit, std::nullopt), Verdict::eCounts);

    // A run of states in one frame, each a little farther, goes no farther than one state could then.
    const PeerReach::RaceClocks clocks{.OwnStart = 0, .TheirStart = 0.2};
    StateReach reach(0, Course);
    for (int step = 1; step <= 100; ++step) {
        const float speed = std::min(50.0f, 20.0f + float(step));
        ASSERT_TRUE(
            reach.Admit({.PositionX = 1.67f, .PositionZ = 3.0f * float(step), .SpeedMs = speed}, step * 0.1, clocks));
    }
    const float farthest = 300 + StateReach::Slack + PeerReach::FarthestFrom(50, 0.1f * TimeScale);
    EXPECT_TRUE(reach.Admit({.PositionX = 1.67f, .PositionZ = farthest - 1, .SpeedMs = 50}, 10.1, clocks));
    EXPECT_FALSE(reach.Admit({.PositionX = 1.67f, .PositionZ = farthest + 1, .SpeedMs = 50}, 10.1, clocks));
}

TEST(StateReach, AStateIsHeldToWhatACarCanDoSinceTheLastBelievedOne) {
    const PeerReach::RaceClocks clocks{.OwnStart = 0, .TheirStart = 0.2};
    struct Case {
        const char* Name;
        PlayerState State;
        double At;
        bool Believed;
    };
    // The last believed state: 300 m along at 50 m/s, 10 s in. However long the silence after it, the car may have
    // gone on only for as long as an honest game can be silent.
    const float held =
        300 + StateReach::Slack + PeerReach::FarthestFrom(50, float(PeerReach::LongestSilenceSeconds()) * TimeScale);
    const Case cases[] = {
        {"on its way", {.PositionX = 1.67f, .PositionZ = 306, .SpeedMs = 50}, 10.1, true},
        {"as far as jitter lets it be",
         {.PositionX = 1.67f, .PositionZ = 300 + StateReach::Slack, .SpeedMs = 50},
         10.1,
         true},
        {"beyond that", {.PositionX = 1.67f, .PositionZ = 300 + StateReach::Slack + 12, .SpeedMs = 50}, 10.1, false},
        {"back", {.PositionX = 1.67f, .PositionZ = 290, .SpeedMs = 50}, 10.1, false},
        {"stopped dead, as in a crash", {.PositionX = 1.67f, .PositionZ = 301}, 10.1, true},
        {"50 m/s faster in a tenth", {.PositionX = 1.67f, .PositionZ = 306, .SpeedMs = 100}, 10.1, false},
        {"after 5 s of silence", {.PositionX = 1.67f, .PositionZ = 600, .SpeedMs = 50}, 15, true},
        {"after 20 s of silence, beyond the longest",
         {.PositionX = 1.67f, .PositionZ = held + 5, .SpeedMs = 50},
         30,
         false},
        {"after 20 s of silence, within the longest",
         {.PositionX = 1.67f, .PositionZ = held - 5, .SpeedMs = 50},
         30,
         true},
        {"off the road", {.PositionX = 16, .PositionZ = 306, .SpeedMs = 50}, 10.1, false},
        {"faster than any car", {.PositionX = 1.67f, .PositionZ = 306, .SpeedMs = 141}, 10.1, false},
    };
    for (const Case& each : cases) {
        StateReach reach(0, Course);
        for (int step = 1; step <= 100; ++step) {
            const float speed = std::min(50.0f, 20.0f + float(step));
            ASSERT_TRUE(reach.Admit({.PositionX = 1.67f, .PositionZ = 3.0f * float(step), .SpeedMs = speed}, step * 0.1,
                                    clocks))
                << step;
        }
        EXPECT_FALSE(reach.IsHeld(16, clocks)) << each.Name;
        EXPECT_TRUE(reach.IsHeld(17, clocks)) << each.Name << ": nothing for longer than the longest silence";
        EXPECT_EQ(reach.Admit(each.State, each.At, clocks), each.Believed) << each.Name;
    }
    // Before our own start nothing moves the car off its start.
    StateReach early(0, Course);
    EXPECT_FALSE(early.Admit({.PositionZ = 650}, 1, {.TheirStart = 0.5})) << "650 m ahead in the countdown";
    EXPECT_TRUE(early.Admit({.PositionZ = 2}, 1, {.TheirStart = 0.5}));
}

} // namespace
} // namespace vx
