// The build's switches. Their values come from cmake/Switches.cmake; a test or a script may change them for one run.
#pragma once

#include <string_view>

namespace vx::Config {

/// Applies "NAME=VALUE" until the engine shuts down: "IsYoutube=true", "ActiveOrientationMode=Portrait".
/// Throws std::invalid_argument for an unknown name or value.
void OverrideSwitch(std::string_view assignment);

namespace Game {

enum class OrientationMode { Landscape, Portrait, Both, LandscapeLeft };

OrientationMode ActiveOrientationMode();
bool AutomaticOrientationEnabled();
bool AutoSaveEnabled();
bool IsYoutube();
bool IsRunningOnMobileWebGL();
bool IsRewardedAdEnabled();
/// When off, saved values last only for the run.
bool SavePlayerDataToEnginePrefs();
bool AchievementEnabled();
/// The newer steering, tilt smoothing and body roll.
bool NewControl();
bool PortraitOneHandControlsEnabled();
/// Keeps the real-time link from starting.
bool IsIosSimulation();

namespace Multiplayer {
bool MultiplayerEnabled();
/// Races a simulated opponent, offline.
bool SimulationEnabled();
bool InviteEnabled();
} // namespace Multiplayer

} // namespace Game
} // namespace vx::Config
