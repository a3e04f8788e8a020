/*
 * Makes a picture of layered Perlin noise that repeats without a seam, with a slope worked out
 * from its own red channel.
 */
#include "engine/render/gl/Noise.h"

#include <glm/gtc/noise.hpp>

namespace vx::Gl {
namespace {

constexpr int Side = 256;

/// About 0 to 1. Each octave has twice the cells of the one before.
float Octaves(Vec2 uv, float cells, int count) {
    float sum = 0.5f;
    float weight = 0.5f;
    for (int octave = 0; octave < count; ++octave) {
        // Perlin's period equals the cells across, so opposite edges meet.
        sum += weight * glm::perlin(uv * cells, Vec2{cells});
        cells *= 2;
        weight *= 0.5f;
    }
    return sum;
}

} // namespace

Image MakeNoise() {
    constexpr int LightOffset = 3; // Pixels.
    Image noise = Image::Generate(Side, Side, [](Vec2 uv) { return Color{Octaves(uv, 5, 5), 0, Octaves(uv, 12, 2)}; });
    for (int y = 0; y < Side; ++y) {
        for (int x = 0; x < Side; ++x) {
            Color pixel = noise.Get(x, y);
            // Adding Side keeps the row from going negative: row 0 reads row 253.
            pixel.G = 0.5f + 3 * (pixel.R - noise.Get(x, (y + Side - LightOffset) % Side).R);
            noise.Set(x, y, pixel);
        }
    }
    return noise;
}

} // namespace vx::Gl
