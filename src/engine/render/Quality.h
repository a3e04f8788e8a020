// The two levels of detail that the picture has. Low drops anti-aliasing and distant and small things, not the look.
#pragma once

#include <optional>
#include <string_view>

namespace vx::Quality {

inline constexpr int Low = 0;
inline constexpr int Full = 1;

/// At low quality, a mesh changes to a simpler one at this share of the distance.
inline constexpr float LowDetailReach = 0.45f;

/// The forced level if there is one, else the game's.
int Level();
/// The game's choice. A level that does not exist, such as -1, changes nothing.
void SetLevel(int level);
/// The player's choice, or the one that suits a software rasteriser; it holds over the game's.
void Force(std::optional<int> level);

/// Applies the setting. With "auto" a phone leaves the level to the game, and a desktop goes by its rasteriser.
void Choose(std::string_view setting, bool isSoftwareRasteriser);

inline bool IsLow() { return Level() == Low; }

} // namespace vx::Quality
