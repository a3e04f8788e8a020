// The constants of online races, and the packing of a room's game variant.
#pragma once

#include "foundation/PerRun.h"
#include "foundation/config/Switches.h"

#include <cstdint>

namespace vx::Config {

enum class EMapType : uint32_t { eONE = 1, eTWO = 2, eTHREE = 4 };

namespace Game::Multiplayer {

/// Metres. Only tests shorten it, so that a race through a bad network takes seconds and not a minute.
inline PerRun<int> RaceDistance{3000};
/// Real seconds that a search may take until the opponent's set-up has come, for a friend or anyone. Only tests
/// shorten it.
inline PerRun<float> SearchSeconds{150};
inline constexpr uint32_t MultiplayerCompatibilityVersion = 1;
/// What a game names in its hello to the relay: only games of both versions alike meet.
inline constexpr const char* GameVersion = "1.0.0";
inline constexpr const char* ApplicationVersion = "1.0.0_2.16";

inline PerRun<bool> IsFriendRace;
/// Online races in a row since the menu.
inline PerRun<int> ConsecutiveRaceCount;

/// The map type in the low byte, the compatibility version in the next, and the laps in the four bits above.
inline constexpr int GameVariantVersionShift = 8;
inline constexpr int GameVariantLapShift = 16;
constexpr uint32_t PackGameVariant(EMapType mapType, uint32_t lapCount) {
    return uint32_t(mapType) | MultiplayerCompatibilityVersion << GameVariantVersionShift |
           lapCount << GameVariantLapShift;
}
/// Every online race of this build is on the one map, of one lap; a game asks the relay for that variant.
inline constexpr EMapType RaceMapType = EMapType::eONE;
inline constexpr uint32_t RaceLapCount = 1;
inline constexpr uint32_t RaceGameVariant = PackGameVariant(RaceMapType, RaceLapCount);

uint32_t GameVariant();
void SetGameVariant(EMapType mapType, uint32_t lapCount);
void SetGameVariatRaw(uint32_t variant);
EMapType GetMapTypeFromVariant();
uint32_t GetLapCountFromVariant();

} // namespace Game::Multiplayer
} // namespace vx::Config
