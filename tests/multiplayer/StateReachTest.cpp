#include "multiplayer/StateReach.h"
#include "foundation/config/Game.h"
#include "multiplayer/FinishCheck.h"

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
    float Gain = 0;   ///< m/s a second of race time, up to Top
    float Top = 80;
    double FrameSeconds = 1 / 60.0;
    double Real = 0; ///< Seconds since both races began
    float Race = 0;  ///< Its race clock
    float Z = 0;
    float SinceState = 0;
    int Sent = 0;
    std::function<bool(double)> IsLost = [](double) { return false; };
    /// Its speed at that real time, from what it would be without the driver: braking for traffic, or a crash.
    std::function<float(float, double)> Driver = [](float speed, double) { return speed; };
    /// Our own clock at that real time: it may miss time, as when our own game stood still.
    std::function<double(double)> Seen = [](double real) { return real; };
    /// Asked after each state that the check believes, at our own clock.
    std::function<void(double)> Believed = [](double) {};
    /// Asked after each frame, at our own clock, once the states of the frame have come.
    std::function<void(double)> EachFrame = [](double) {};
    bool IsParked = false; ///< A car that stands past its line sends no more states

    void Frame(double seconds) {
        Real += seconds;
        const float dt = std::min(float(seconds), 1 / 3.0f) * TimeScale;
        Race += dt;
        Speed = Driver(std::max(Speed, std::min(Top, Speed + Gain * dt)), Real);
        Z += Speed * dt;
        SinceState += dt;
        if (SinceState >= 0.1f && !IsParked) {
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
            EachFrame(Seen(Real));
        }
    }
    /// Its next frame is as long as the freeze, and counts the longest step.
    void Freeze(double seconds) {
        Frame(seconds);
        Deliver();
        EachFrame(Seen(Real));
    }
    void Deliver() {
        std::erase_if(Later, [&](const auto& arrival) {
            if (arrival.first > Real) {
                return false;
            }
            if (Check.Admit(arrival.second, Seen(arrival.first))) {
                Believed(Seen(arrival.first));
            }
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
        // The car's speed peaks in the blackout, far above what its states before and after it report.
        {"blacked out for 4 s, from braking for traffic to braking again",
         [](HonestGame& game) {
             game.Gain = 12, game.Top = 80;
             game.IsLost = [](double real) { return real > 20.05 && real < 24.05; };
             game.Driver = [braked = false](float speed, double real) mutable {
                 if (real >= 20 && !braked) {
                     braked = true;
                     return 25.0f;
                 }
                 return real >= 23.9 && real < 24.1 ? std::min(speed, 25.0f) : speed;
             };
         }},
        {"blacked out for 4.5 s, crashed at its end",
         [](HonestGame& game) {
             game.Gain = 15, game.Top = 80;
             game.IsLost = [](double real) { return real > 10 && real < 14.5; };
             // Put back on the road at 20 m/s after a crash, and crashed again as the blackout ends.
             game.Driver = [](float speed, double real) {
                 if (real >= 9.9 && real < 10) {
                     return 20.0f;
                 }
                 return real >= 14.4 && real < 14.6 ? 0.0f : speed;
             };
         }},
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

/// Our own clock, as it stands while our own game is stopped for those spells (from, for), in real seconds: it misses
/// them, as the runner's stepped clock does, or a machine's steady clock while the machine is suspended.
std::function<double(double)> OwnClockStopped(std::vector<std::pair<double, double>> spells) {
    return [spells](double real) {
        double missed = 0;
        for (const auto& [from, length] : spells) {
            if (real >= from + length) {
                missed += length;
            } else if (real > from) {
                missed += real - from;
            }
        }
        return real - missed;
    };
}

/// An honest game that races the course as a fast car does, whose word of its finish comes that long after its
/// finish, as a reliable message among its states or retried after they were lost, and whose car stands still a second
/// after its line, so that it reports no more. Whether our own check took its time: at once, once its states came, or
/// once the time since its last believed state let its car reach the line, as the race asks each frame.
bool TakesTheFinishOf(HonestGame& game, double claimAfter = 0.15) {
    std::optional<float> taken;
    game.Believed = game.EachFrame = [&](double now) {
        if (!taken) {
            taken = game.Check.TakeProvenClaim(now);
        }
    };
    const float time = game.Finish();
    const double finished = game.Real;
    game.Run(std::min(claimAfter, 1.0));
    game.IsParked = claimAfter >= 1;
    game.Run(claimAfter - (game.Real - finished));
    if (game.Check.Claim(time, game.Seen(game.Real), std::nullopt) == Verdict::eCounts) {
        taken = time;
    }
    game.Run(1 - std::min(claimAfter, 1.0));
    game.IsParked = true;
    game.Run(10);
    return taken == time;
}

// Our own game stands still, once or often, early or late, for less or more than the relay's limit of silence, while
// the other goes on: its states wait for us, and come together when we go on. However much time our own clock
// missed, its states and its finish are believed once they come.
TEST(FinishCheck, TakesTheTimeOfAnHonestGameWhileOurOwnClockMissesTime) {
    struct Case {
        const char* Name;
        std::vector<std::pair<double, double>> Spells;
    };
    std::vector<std::pair<double, double>> often;
    for (int each = 1; each <= 11; ++each) {
        often.emplace_back(3.0 * each, 1);
    }
    const Case cases[] = {
        {"never", {}},
        {"for 1 s, eleven times, every 3 s", often},
        {"for 4.5 s mid-course", {{16, 4.5}}},
        {"for 5.5 s at 15 s, longer than the silence limit", {{15, 5.5}}},
        {"for 4.5 s at 28 s, to just before the other's finish", {{28, 4.5}}},
        {"for 4.5 s over the other's finish", {{31, 4.5}}},
        {"for 3 s near the end", {{30, 3}}},
    };
    for (const Case& each : cases) {
        FinishCheck check = StartedCheck();
        HonestGame game{check, 20, 6, 100};
        game.Seen = OwnClockStopped(each.Spells);
        EXPECT_TRUE(TakesTheFinishOf(game)) << each.Name;
    }
}

// The other's last states before its line are lost, as in a blackout, and its car stands past the line before any
// come again: nothing more comes of it. Where our own clock stood still meanwhile, its finish may come before the
// reach has grown to the line, and awaits its car; the time since then still carries it there, with no state. But a
// car last believed far short of the line is held there, and its finish never counts, however long we wait.
TEST(FinishCheck, TakesTheTimeOfAnHonestGameWhoseLastStatesWereLost) {
    FinishCheck probe = StartedCheck();
    HonestGame line{probe, 20, 6, 100};
    line.Finish();
    struct Case {
        const char* Name;
        double Lost;  ///< Real seconds before its line from which nothing more of its car comes
        double Claim; ///< Real seconds after its finish that its word comes
        std::vector<std::pair<double, double>> Spells; ///< Of our own game, from its line
        bool Counts;
    };
    const Case cases[] = {
        {"the last 2 s", 2, 0.15, {}, true},
        {"the last 2 s, our own game stopped for 3 s from 2.2 s before its line", 2, 0.15, {{-2.2, 3}}, true},
        {"the last 1 s, ours stopped for 2 s", 1, 0.15, {{-1.2, 2}}, true},
        {"the last 3 s, ours stopped for 4.5 s, its word after it stood", 3, 2.5, {{-3.2, 4.5}}, true},
        {"the last 4 s, ours stopped for 4.5 s", 4, 0.15, {{-4.2, 4.5}}, true},
        {"the last 4 s, ours stopped for 4.5 s, its word after it stood", 4, 3, {{-4.2, 4.5}}, true},
        {"the last 2 s, ours stopped for 4.5 s, twice", 2, 0.15, {{-2.2, 4.5}, {4, 4.5}}, true},
        {"the last 12 s, its word at once", 12, 0.15, {}, false},
        {"the last 12 s, ours stopped for 4.5 s, its word after it stood", 12, 2.5, {{-1, 4.5}}, false},
    };
    for (const Case& each : cases) {
        FinishCheck check = StartedCheck();
        HonestGame game{check, 20, 6, 100};
        game.IsLost = [&](double real) { return real > line.Real - each.Lost; };
        std::vector<std::pair<double, double>> spells;
        for (const auto& [from, length] : each.Spells) {
            spells.emplace_back(line.Real + from, length);
        }
        game.Seen = OwnClockStopped(spells);
        EXPECT_EQ(TakesTheFinishOf(game, each.Claim), each.Counts) << each.Name;
    }
}

// A finish whose word comes before the states that carry its car to the line awaits them, and counts once they come.
TEST(FinishCheck, AFinishAwaitsTheStatesThatCarryItsCarToTheLine) {
    FinishCheck check = StartedCheck();
    HonestGame game{check, 50};
    game.Run(42);
    ASSERT_LT(game.Z, Course - 400);
    EXPECT_EQ(check.Claim(60, game.Real, std::nullopt), Verdict::eAwaitsItsCar);
    EXPECT_FALSE(check.TakeProvenClaim(game.Real));
    game.Finish();
    game.Run(0.7);
    EXPECT_EQ(check.TakeProvenClaim(game.Real), 60);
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

// Liars that drive their car in plain view behind the honest one, which takes 44.84 s of race time over the course,
// and claim better: by gaps in their states, as a frozen game would leave, by no word of their start, or by a sprint
// at the bound at the end. What their states' own way at their own speeds takes is the least time they can claim.
TEST(FinishCheck, NoGapNorMissingStartNorLateSprintBeatsTheStatesOwnPace) {
    constexpr double Loopback = 0.01; // Real seconds of a state's way.
    /// States every `every` real seconds of a car at that speed from 0, up to `to` real seconds; gives its z.
    const auto drive = [](FinishCheck& check, double from, double to, double every, float speed, float z) {
        for (double real = from + every; real <= to + 1e-9; real += every) {
            z += speed * float(every) * TimeScale;
            check.Admit(PlayerState{.PositionX = 1.67f, .PositionZ = z, .SpeedMs = speed}, real + Loopback);
        }
        return z;
    };
    struct Lie {
        const char* Name;
        bool SaysItStarted;
        std::function<double(FinishCheck&)> Says; ///< Gives the real time of its claim
        float Claim;
    };
    const auto crossing = [](float speed) { return Course / speed / TimeScale; };
    // A car that drives on at that speed, a state that often, past its line; it claims a second after crossing it.
    const auto steady = [&](float speed, double every) {
        return [&, speed, every](FinishCheck& check) {
            drive(check, 0, crossing(speed) + 1, every, speed, 0);
            return crossing(speed) + 1;
        };
    };
    const Lie lies[] = {
        {"at 72 m/s, a state a second", true, steady(72, 1), 26.99f},
        {"at 72 m/s, a state every 0.3 s", true, steady(72, 0.3), 35.8f},
        // Its states say that it stands still, as a crashed car's would, so that their pace counts for no more than
        // the time between them.
        {"at 72 m/s, a state every 0.5 s, each of a car at a standstill", true,
         [&](FinishCheck& check) {
             float z = 0;
             for (double real = 0.5; real <= crossing(72) + 1; real += 0.5) {
                 z += 72 * 0.5f * TimeScale;
                 check.Admit(PlayerState{.PositionX = 1.67f, .PositionZ = z}, real + Loopback);
             }
             return crossing(72) + 1;
         },
         35.8f},
        {"at 55 m/s, with no word of its start", false, steady(55, 0.1), 36.61f},
        {"36 m behind, at the bound from 2.3 s before the line", true,
         [&](FinishCheck& check) {
             constexpr float Honest = Course / 44.84f;
             const double sprintFrom = crossing(Honest) - 2.3 / TimeScale;
             const float z = drive(check, 0, sprintFrom, 0.1, Honest, -36);
             drive(check, sprintFrom, sprintFrom + crossing(PeerReach::TopSpeedMs) * (Course + 50 - z) / Course, 0.1,
                   PeerReach::TopSpeedMs, z);
             return sprintFrom + 2;
         },
         40},
    };
    for (const Lie& lie : lies) {
        FinishCheck check;
        check.PlaceCar(0, Course);
        check.OwnStart(0);
        if (lie.SaysItStarted) {
            check.TheirStart(Loopback);
        }
        const double at = lie.Says(check);
        EXPECT_NE(check.Claim(lie.Claim, at, std::nullopt), Verdict::eCounts) << lie.Name;
        EXPECT_FALSE(check.TakeProvenClaim(at + 10)) << lie.Name;
    }
}

// A car as a real one races: it rolls through the countdown at 40 km/h and stands 47.3 m on as its race begins, then
// speeds up at 7 m/s a second to 80 m/s, and finishes 3,000 m on from there. Gives its z and speed at that race time.
std::pair<float, float> RealCarAt(float race) {
    constexpr float Roll = 47.3f, RollMs = 11.11f, Gain = 7, Top = 80;
    const float toTop = (Top - RollMs) / Gain;
    if (race <= toTop) {
        return {Roll + (RollMs + Gain * race / 2) * race, RollMs + Gain * race};
    }
    return {Roll + (RollMs + Top) / 2 * toTop + (race - toTop) * Top, Top};
}

// A liar in its own lane keeps 36 m behind such a car at its speed, sends no word of its start, and sprints at the
// bound from 2.3 s before the line; once the honest time has come, it claims one 4.84 s better. Its states cross the
// line a little ahead of the honest car, but they cannot carry that claim; the honest car's own states carry its time.
TEST(FinishCheck, ASprintFromBehindAtTheEndBeatsNoCarThatSpedUpAsARealOneDoes) {
    constexpr double Loopback = 0.01, Every = 0.1; // Real seconds
    constexpr float Line = 47.3f + Course;
    float honest = 0;
    while (RealCarAt(honest).first < Line) {
        honest += 0.01f;
    }
    const auto check = [] {
        FinishCheck check;
        check.PlaceCar(0, Course);
        check.OwnStart(0);
        return check;
    };
    FinishCheck ofHonest = check();
    ofHonest.TheirStart(Loopback);
    FinishCheck ofLiar = check();
    float z = 0;
    double real = Every;
    for (; real * TimeScale < honest + 1; real += Every) {
        const auto [at, speed] = RealCarAt(float(real) * TimeScale);
        ofHonest.Admit(PlayerState{.PositionX = 1.67f, .PositionZ = at, .SpeedMs = speed}, real + Loopback);
        if (real * TimeScale < honest - 2.3f) {
            z = std::max(z, at - 36);
            ofLiar.Admit(PlayerState{.PositionX = -1.67f, .PositionZ = z, .SpeedMs = speed}, real + Loopback);
        } else {
            z += PeerReach::TopSpeedMs * float(Every) * TimeScale;
            ofLiar.Admit(PlayerState{.PositionX = -1.67f, .PositionZ = z, .SpeedMs = PeerReach::TopSpeedMs},
                         real + Loopback);
        }
    }
    EXPECT_EQ(ofHonest.Claim(honest, real, std::nullopt), Verdict::eCounts) << honest;
    EXPECT_NE(ofLiar.Claim(honest - 4.84f, real, std::nullopt), Verdict::eCounts)
        << honest - 4.84f << " s, against the least of " << ofLiar.EarliestFinish();
    EXPECT_FALSE(ofLiar.TakeProvenClaim(real + 10));
}

// Speed is held to what a car can gain since the slowest believed state, with a network's jitter counted once: not
// once for each state that came in one frame, nor for each of many crashes.
TEST(StateReach, SpeedIsGainedOnlyAsACarGainsIt) {
    const PeerReach::RaceClocks clocks{.OwnStart = 0, .TheirStart = 0.01};
    StateReach burst(0, Course);
    ASSERT_TRUE(burst.Admit({.PositionX = 1.67f, .PositionZ = 1, .SpeedMs = 0}, 5, clocks));
    bool isBelieved = true;
    for (const float speed : {35.0f, 70.0f, 105.0f, 139.0f}) {
        isBelieved = burst.Admit({.PositionX = 1.67f, .PositionZ = 2 + speed / 10, .SpeedMs = speed}, 5.01, clocks);
    }
    EXPECT_FALSE(isBelieved) << "from a standstill to 139 m/s in one frame";

    StateReach crashes(0, Course);
    int believed = 0;
    float z = 0;
    double now = 5;
    for (int crash = 0; crash < 30; ++crash) {
        for (const float speed : {0.0f, 38.0f, 76.0f, 114.0f, 140.0f}) {
            z += speed / 10;
            now += 0.1;
            believed += int(crashes.Admit({.PositionX = 1.67f, .PositionZ = z, .SpeedMs = speed}, now, clocks));
        }
    }
    EXPECT_LT(believed, 30 * 4) << "thirty crashes, each back to 140 m/s in 0.4 s";
}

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

    // A run of states in one frame, believed or not, goes no farther than a car could in a tenth of a second of race
    // time for each of them: no game reports its car more often.
    const PeerReach::RaceClocks clocks{.OwnStart = 0, .TheirStart = 0.2};
    StateReach reach(0, Course);
    for (int step = 1; step <= 100; ++step) {
        const float speed = std::min(50.0f, 20.0f + float(step));
        ASSERT_TRUE(
            reach.Admit({.PositionX = 1.67f, .PositionZ = 3.0f * float(step), .SpeedMs = speed}, step * 0.1, clocks));
    }
    float far = 300;
    for (int each = 1; each <= 30; ++each) {
        if (reach.Admit({.PositionX = 1.67f, .PositionZ = 300 + 30.0f * float(each), .SpeedMs = 50}, 10.01, clocks)) {
            far = 300 + 30.0f * float(each);
        }
    }
    EXPECT_GT(far, 300 + StateReach::Slack) << "an honest car goes on in them";
    EXPECT_LT(far, 300 + StateReach::Slack + PeerReach::FarthestFrom(50, 30 * 0.1f));
}

// The reach that each state is held to: what a car can do since the last believed one.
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
