#include "multiplayer/sync/StateReach.h"
#include "foundation/config/Game.h"

#include <gtest/gtest.h>

namespace vx {
namespace {

constexpr float Line = 500;      // Metres from the start.
constexpr double Transit = 0.7;  // Real seconds that each report is on its way: two hops of a slow network.
constexpr float StateStep = 0.1; // Real seconds between reports.

/// Reports of a car that leaves its start with our own and drives at that speed, whose finish's own word comes
/// late: the car goes on past the line and reports for that long after it. Gives the race time of its finish.
float DriveAndReportPastTheLine(StateReach& reach, const PeerReach::RaceClocks& clocks, float speedMs,
                                double reportsAfterFinish) {
    const float metresEachStep = speedMs * StateStep * Config::Game::TimeScale;
    const double crossing = Line / metresEachStep * StateStep;
    for (double sent = StateStep; sent < crossing + reportsAfterFinish; sent += StateStep) {
        const RtmMessages::PlayerState state{
            .PositionX = 1.67f, .PositionZ = float(sent / StateStep) * metresEachStep, .SpeedMs = speedMs};
        EXPECT_TRUE(reach.Admit(state, sent + Transit, clocks)) << "an honest report at " << sent << " s";
    }
    return float(crossing * Config::Game::TimeScale);
}

// A finish is held to the reports from short of the line. One from past it came after the finish, so however late
// the finish's word arrives behind the car's last reports, an honest time still counts; and a time that the reports
// from short of the line rule out still does not.
TEST(StateReach, TheFinishIsHeldToTheReportsFromShortOfTheLine) {
    const PeerReach::RaceClocks clocks{.OwnStart = 0, .TheirStart = Transit};
    float finish = 0;
    for (const double late : {0.0, 1.0, 2.5, 4.0}) {
        StateReach reach(0, 0, Line);
        finish = DriveAndReportPastTheLine(reach, clocks, 50, late);
        const double now = finish / Config::Game::TimeScale + late + Transit;
        EXPECT_TRUE(reach.CouldHaveCovered(Line, now, clocks)) << "the finish's word " << late << " s late";
        EXPECT_LE(reach.EarliestFinishRaceSeconds(clocks), finish) << "the finish's word " << late << " s late";
    }
    // A car that reported its way at half that speed cannot claim the faster car's time.
    StateReach slow(0, 0, Line);
    DriveAndReportPastTheLine(slow, clocks, 25, 1);
    EXPECT_GT(slow.EarliestFinishRaceSeconds(clocks), finish);
}

} // namespace
} // namespace vx
