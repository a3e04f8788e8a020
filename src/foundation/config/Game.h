// The game's global constants and flags. Those that read the saved state are in player/PlayerConfig.h.
#pragma once

#include "foundation/PerRun.h"
#include "foundation/config/Switches.h"

#include <array>
#include <cstdint>
#include <optional>

namespace vx::Config::Game {

inline constexpr float TimeScale = 1.2f; ///< While racing.
inline constexpr int TargetFrameRate = 60;
inline constexpr int SoftwareVersion = 283;
inline constexpr int64_t SoftwareVersionBuild = 2832;
/// The x of the lane centres in metres, left to right.
inline constexpr std::array<float, 4> Lines{-4.94f, -1.67f, 1.67f, 4.94f};
inline constexpr float GroundHeight = 0;
inline constexpr float ComboOverakeInterval = 4; ///< Seconds within which overtakes chain.
inline constexpr float HighSpeedThrehsold = 100; ///< km/h.
inline constexpr float MinTrafficDensity = 0;
inline constexpr float MaxTrafficDensity = 30;

/// Holds deferred calls and per-frame tasks.
inline PerRun<bool> UIAnimationsPaused;
/// Raised by a host that pauses the game from outside; per-frame work returns at once while it is.
inline PerRun<bool> ExternalPause;

/// True for portrait. Without one, the player's saved choice holds.
inline PerRun<std::optional<bool>> RuntimeOrientationOverride;
inline void SetRuntimeOrientationOverride(std::optional<bool> portrait = {}) { RuntimeOrientationOverride = portrait; }
inline void ResetRuntimeOrientationOverride() { SetRuntimeOrientationOverride(); }
inline bool HasRuntimeOrientationOverride() { return RuntimeOrientationOverride.Get().has_value(); }

/// Whether the screen is more than twice as wide as it is tall.
bool IsIphoneX();

namespace Controllers {
enum class EControllerType { eTilt, eButtons, eWheel };
}

/// In cash.
namespace Prices {
inline constexpr int DesertTrackPrice = 4000;
inline constexpr int CityTrackPrice = 8000;
inline constexpr int HighwayEveningPrice = 2000;
inline constexpr int HighwayNightPrice = 4000;
inline constexpr int DesertEveningPrice = 4000;
inline constexpr int DesertNightPrice = 8000;
inline constexpr int CityEveningPrice = 8000;
inline constexpr int CityNightPrice = 16000;
} // namespace Prices

} // namespace vx::Config::Game
