// Colour markup in texts: "[rrggbb]" starts a colour and "[-]" ends it. Any other bracket is an ordinary character.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vx {

struct MarkedCharacter {
    char32_t Character;
    std::optional<uint32_t> Rgb; ///< 0xRRGGBB; none outside the markup.
};

namespace Markup {

/// With `readTags` off, everything is an ordinary character, as in what a player typed.
std::vector<MarkedCharacter> Parse(std::string_view text, bool readTags = true);
/// The text without its tags.
std::string Strip(std::string_view text);

} // namespace Markup
} // namespace vx
