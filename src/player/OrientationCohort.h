// Tells analytics which side of the portrait experiment this player is on.
#pragma once

#include <string>

namespace vx::OrientationCohort {

/// "legacy_landscape", "portrait" or "landscape"; empty while no group has been drawn.
std::string GetOrientationABCohort();
/// Starts analytics under the cohort, and announces a new player's group once. Later calls do nothing.
void InitializeAnalytics();

} // namespace vx::OrientationCohort
