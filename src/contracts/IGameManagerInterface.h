// The race manager as the input manager, the career's goals and the achievements see it.
#pragma once

#include "engine/core/Event.h"

namespace vx {

class IGameManagerInterface {
public:
    virtual ~IGameManagerInterface() = default;

    /// With the new multiplier: 1, 2 in the oncoming lane or at high speed, 4 with both.
    Event<int> OnScoreMultiplied;

    /// Goes on to the next view, and saves the choice.
    virtual void ChangeCamera() = 0;
    /// Whether this is the tutorial stage.
    virtual bool IsInitialRace() const = 0;
    /// In seconds of game time.
    virtual float RemainingRaceTime() const = 0;
    virtual float RaceTime() const = 0;
    virtual int RaceMode() const = 0;
    virtual int Score() const = 0;
    /// The overtakes in the current chain.
    virtual int OvertakeCombo() const = 0;
};

} // namespace vx
