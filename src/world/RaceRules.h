// What the road and the traffic need to know of the race that the player has chosen.
#pragma once

namespace vx::RaceRules {

bool IsOnline();
bool IsTwoWay();
bool IsMorning();
bool IsMidnight();
/// Whether this is a career stage that counts overtakes.
bool IsOvertakeStage();

} // namespace vx::RaceRules
