/*
 * Writes a paint into a picture's name and reads it back from what follows the prefix. Each
 * channel is rounded to a byte on the way, so a colour returns only to the nearest 255th.
 */
#include "player/CarPicture.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <fmt/core.h>

namespace vx::CarPicture {
namespace {

constexpr size_t HexDigits = 6;

uint32_t ToHex(Color color) {
    const auto byte = [](float channel) { return uint32_t(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255)); };
    return byte(color.R) << 16 | byte(color.G) << 8 | byte(color.B);
}

std::optional<Color> FromHex(std::string_view digits) {
    // Checked first, as stoul would throw on some texts and accept others, such as one with a
    // sign.
    const bool isHex = digits.size() == HexDigits &&
                       std::ranges::all_of(digits, [](char digit) { return std::isxdigit(uint8_t(digit)) != 0; });
    return isHex ? std::optional(Color::Hex(uint32_t(std::stoul(std::string(digits), nullptr, 16)))) : std::nullopt;
}

} // namespace

std::string Painted(const Paint& paint) {
    return fmt::format("{}{}:{:06x}:{:06x}", PaintedPrefix, paint.Key, ToHex(paint.Body), ToHex(paint.Rims));
}

std::optional<Paint> ReadPainted(std::string_view rest) {
    constexpr size_t Colours = 2 * (1 + HexDigits);
    // The colours take the last 14 characters, so the key may hold colons but not be empty:
    // "van:ff0000:00ff00" has 17, and its colon must be at 3.
    if (rest.size() <= Colours || rest[rest.size() - Colours] != ':') {
        return std::nullopt;
    }
    const std::string_view colours = rest.substr(rest.size() - Colours + 1);
    const std::optional<Color> body = FromHex(colours.substr(0, HexDigits));
    const std::optional<Color> rims = FromHex(colours.substr(HexDigits + 1));
    if (!body || !rims || colours[HexDigits] != ':') {
        return std::nullopt;
    }
    return Paint{.Key = std::string(rest.substr(0, rest.size() - Colours)), .Body = *body, .Rims = *rims};
}

} // namespace vx::CarPicture
