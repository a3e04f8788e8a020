/*
 * Keeps a race's points: Drive adds them by speed every frame, and Overtake adds a growing reward
 * while its timer keeps the chain alive.
 */
#include "game/race/RaceScore.h"

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "player/GameScenario.h"

namespace vx {

namespace {

constexpr float SlowestScoringSpeed = 70;
constexpr float OppositeLaneFactor = 2.5f; // The badge rounds it down to 2.
constexpr int PointsPerOvertake = 100;

} // namespace

void RaceScore::Drive(float speedKmh, bool isInOppositeLane, float seconds) {
    const int speedFactor = speedKmh > Config::Game::HighSpeedThrehsold ? 2 : 1;
    mMultiplier = (isInOppositeLane ? 2 : 1) * speedFactor;
    if (speedKmh > SlowestScoringSpeed) {
        const bool isInfinite = GameScenario::Instance().ModeType() == GameScenario::EModeType::eINFINITE;
        const float pace = speedKmh + 40;
        const float factor = (isInOppositeLane ? OppositeLaneFactor : 1) * float(speedFactor);
        // Points grow with the cube of the pace: at 100 km/h and a factor of 1, outside the
        // infinite mode, the pace is 140 and earns about 11 points a second.
        mPoints += (isInfinite ? 0.0000026f : 0.000004f) * pace * pace * pace * factor * seconds;
    }
}

int RaceScore::Overtake(Component& owner) {
    if (mOvertakeComboTimer.IsRunning()) {
        mOvertakeComboTimer.Reset();
        ++mOvertakeCombo;
    } else {
        mOvertakeCombo = 1;
        // When the time runs out the chain falls to zero, but the best chain is kept.
        mOvertakeComboTimer.SetTickCallback([this] { mOvertakeCombo = 0; });
        mOvertakeComboTimer.Start(owner);
    }
    mMaxOvertakeCombo = std::max(mMaxOvertakeCombo, mOvertakeCombo);
    // A chain of three pays 100, 200 and 300, so 600 in all.
    const int points = mOvertakeCombo * PointsPerOvertake;
    mPoints += float(points);
    return points;
}

void RaceScore::BreakCombo() {
    mOvertakeCombo = 0;
    mOvertakeComboTimer.Reset();
}

void RaceScore::LimitTo(float most) { mPoints = Math::Clamp(mPoints, 0.0f, most); }

} // namespace vx
