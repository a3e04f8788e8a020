/*
 * Stores and fills pixels as bytes, with one offset formula shared by sizing, reading, writing and
 * pasting. Colours become bytes on the way in through ToByte. Generate splits the rows into bands
 * that do not overlap, so its threads write to one image without a lock.
 */
#include "engine/render/Image.h"

#include <algorithm>
#include <thread>

namespace vx {
namespace {

size_t OffsetOf(const Image& image, int x, int y) {
    return (size_t(y) * size_t(image.Width) + size_t(x)) * Image::Channels;
}

// The test comes first so that NaN, like a negative, gives 0; 2 is held to 1 and gives 255.
uint8_t ToByte(float channel) { return channel > 0 ? uint8_t(std::lrint(std::min(channel, 1.0f) * 255)) : 0; }

} // namespace

Image::Image(int width, int height, Color fill) : Width(std::max(width, 0)), Height(std::max(height, 0)) {
    // The offset of the row just past the last is the size of the whole buffer in bytes.
    Pixels.resize(OffsetOf(*this, 0, Height));
    if (fill != Colors::Clear) {
        const std::array pixel{ToByte(fill.R), ToByte(fill.G), ToByte(fill.B), ToByte(fill.A)};
        for (size_t i = 0; i < Pixels.size(); ++i) {
            Pixels[i] = pixel[i % Channels];
        }
    }
}

Image Image::Generate(int width, int height, const std::function<Color(Vec2)>& colourAt) {
    constexpr int PixelsAThread = 16384; // Fewer are not worth a thread.
    Image image(width, height);
    const Vec2 size{width, height};
    const auto fill = [&](int firstRow, int endRow) {
        for (int y = firstRow; y < endRow; ++y) {
            for (int x = 0; x < width; ++x) {
                image.Set(x, y, colourAt((Vec2{x, y} + 0.5f) / size));
            }
        }
    };
    const int threads = std::clamp(image.Width * image.Height / PixelsAThread, 1,
                                   std::max(int(std::thread::hardware_concurrency()), 1));
    // Rounded up so that no row is left over: 10 rows among 4 threads go as 3, 3, 3 and 1.
    const int rows = (image.Height + threads - 1) / threads;
    {
        std::vector<std::jthread> helpers; // They are joined before the image leaves.
        for (int first = rows; first < image.Height; first += rows) {
            helpers.emplace_back(fill, first, std::min(first + rows, image.Height));
        }
        fill(0, std::min(rows, image.Height));
    }
    return image;
}

// As in Set, x and y must lie inside the image: they are not checked.
Color Image::Get(int x, int y) const {
    const uint8_t* pixel = &Pixels[OffsetOf(*this, x, y)];
    return Color::Bytes(pixel[0], pixel[1], pixel[2], pixel[3]);
}

void Image::Set(int x, int y, Color colour) {
    uint8_t* pixel = &Pixels[OffsetOf(*this, x, y)];
    pixel[0] = ToByte(colour.R);
    pixel[1] = ToByte(colour.G);
    pixel[2] = ToByte(colour.B);
    pixel[3] = ToByte(colour.A);
}

void Image::Paste(const Image& other, int x, int y) {
    const int left = std::max(x, 0);
    // At x = -2, a picture 10 wide starts at left 0 with 8 columns, read from its column 2. Zero
    // or less means no overlap, and the loop never starts.
    const int columns = std::min(x + other.Width, Width) - left;
    for (int row = std::max(y, 0); columns > 0 && row < std::min(y + other.Height, Height); ++row) {
        std::copy_n(&other.Pixels[OffsetOf(other, left - x, row - y)], columns * Channels,
                    &Pixels[OffsetOf(*this, left, row)]);
    }
}

} // namespace vx
