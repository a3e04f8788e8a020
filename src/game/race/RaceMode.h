// Short questions about the race that is being run.
#pragma once

#include "player/GameScenario.h"
#include "world/RaceRules.h"

namespace vx {

using Mode = GameScenario::EModeType;

inline Mode CurrentMode() { return GameScenario::Instance().ModeType(); }
inline bool IsCareer() { return CurrentMode() == Mode::eCARRIER; }
/// Whether the race is run against the remaining time.
inline bool IsAgainstTheClock() { return IsCareer() || CurrentMode() == Mode::eTIME; }
// The road and the traffic ask these too.
using RaceRules::IsOnline;
using RaceRules::IsTwoWay;

} // namespace vx
