// The names of the cars' pictures. A car's key names its picture in the player's own paint for that car; another
// paint, such as an opponent's, has a name of its own.
#pragma once

#include "engine/core/Color.h"

#include <optional>
#include <string>
#include <string_view>

namespace vx::CarPicture {

inline constexpr std::string_view PaintedPrefix = "painted:";

struct Paint {
    std::string Key;
    Color Body, Rims;
};

/// "painted:KEY:RRGGBB:RRGGBB". Alpha is left out, as paint has none.
std::string Painted(const Paint& paint);
/// What follows the prefix; nothing for anything else.
std::optional<Paint> ReadPainted(std::string_view rest);

} // namespace vx::CarPicture
