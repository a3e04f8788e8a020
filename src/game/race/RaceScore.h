// A race's points: for speed, the oncoming lane and chains of close overtakes.
#pragma once

#include "foundation/config/Game.h"
#include "foundation/timers/QIVTimer.h"

namespace vx {

class Component;

class RaceScore {
public:
    float Points() const { return mPoints; }
    int Combo() const { return mOvertakeCombo; }
    int MaxCombo() const { return mMaxOvertakeCombo; }
    /// What the badge shows: 1, 2 or 4.
    int Multiplier() const { return mMultiplier; }
    QIVTimer& ComboTimer() { return mOvertakeComboTimer; }

    /// One frame of driving.
    void Drive(float speedKmh, bool isInOppositeLane, float seconds);
    /// Extends the chain or starts one, on a timer that runs on the owner. Returns the points that it is worth.
    int Overtake(Component& owner);
    void BreakCombo();
    void LimitTo(float most);

private:
    float mPoints = 0;
    int mMultiplier = 1;
    int mOvertakeCombo = 0;
    int mMaxOvertakeCombo = 0;
    QIVTimer mOvertakeComboTimer{Config::Game::ComboOverakeInterval, "OvertakeComboTimer"};
};

} // namespace vx
