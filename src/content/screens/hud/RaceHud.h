// Everything that a race scene shows in front of the road.
#pragma once

namespace vx::screens {

/// Adds to the scene being built its HUD in the layouts that the build allows, its interface sounds, its message box
/// and its output channels.
void BuildRaceHud();

} // namespace vx::screens
