// Short questions about the race that is being run.
#pragma once

#include "player/GameScenario.h"

namespace vx {

using Mode = GameScenario::EModeType;

inline Mode CurrentMode() { return GameScenario::Instance().ModeType(); }
inline bool IsCareer() { return CurrentMode() == Mode::eCARRIER; }
inline bool IsOnline() { return CurrentMode() == Mode::eMULTIPLAYER; }
/// Whether the race is run against the remaining time.
inline bool IsAgainstTheClock() { return IsCareer() || CurrentMode() == Mode::eTIME; }
inline bool IsTwoWay() { return GameScenario::Instance().WayType() == GameScenario::EWayType::eTWO_WAY; }

} // namespace vx
