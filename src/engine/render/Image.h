// Pixels in memory: 8-bit RGBA with straight alpha, in rows from the top.
#pragma once

#include "engine/core/Color.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace vx {

struct Image {
    static constexpr int Channels = 4;

    Image() = default;
    Image(int width, int height, Color fill = Colors::Clear);
    /// Asks for the colour at each pixel's centre, from (0, 0) at the top left to (1, 1). A large image is shared out
    /// among threads by rows, so colourAt must be safe to call from several at once.
    static Image Generate(int width, int height, const std::function<Color(Vec2 uv)>& colourAt);

    Color Get(int x, int y) const;
    /// Channels are held to 0..1.
    void Set(int x, int y, Color colour);
    /// Copies other over this with its top left corner at x, y, as far as it fits.
    void Paste(const Image& other, int x, int y);

    int Width = 0;
    int Height = 0;
    std::vector<uint8_t> Pixels;
};

} // namespace vx
