/*
 * Computes the road and land textures texel by texel from tiling noise, plus a fine grain from
 * hashes. Noise with a whole number of cells to the tile makes opposite edges meet.
 */
#include "toolkit/pictures/Grain.h"

#include "toolkit/pictures/Patterns.h"

namespace vx::Scenery::Grain {
namespace {

// The noise's period equals the cell count, so it wraps at the edge. Taking off a half centres it
// on 0, so adding it leaves the average brightness alone.
float Tiled(Vec2 uv, glm::ivec2 cells, uint32_t seed) { return Noise(uv * Vec2{cells}, seed, cells) - 0.5f; }

// A flat-topped hump: 1 at offset 0, a half at one width, 1/17 at two.
float Bell(float offset, float width) {
    return 1 / (1 + offset * offset * offset * offset / (width * width * width * width));
}

} // namespace

Image Asphalt() {
    // Far finer across than along: the road is seen at a slant, and the coarser way decides how blurred it is.
    constexpr glm::ivec2 Size{512, 256};
    constexpr float WheelOffset = 0.82f;
    return Image::Generate(Size.x, Size.y, [Size](Vec2 uv) {
        // Metres from the middle of the tile, up to 7.5. Two lanes on either side take 6.6 of
        // them, and beyond that there are no wheel tracks. At x = 2.47 the distance from the
        // lane's middle is 0.82, right in a track.
        const float x = std::abs(uv.x - 0.5f) * AsphaltTile.x;
        const float fromLaneMiddle = std::abs(std::fmod(x, LaneWidth) - LaneWidth / 2);
        const float streaks = Tiled(uv, {110, 3}, 1);
        const float tracks = x < 2 * LaneWidth ? Bell(fromLaneMiddle - WheelOffset, 0.33f) : 0;
        const float drips = Bell(fromLaneMiddle, 0.16f) * (0.5f + Tiled(uv, {8, 6}, 2));
        const glm::ivec2 texel{uv * Vec2{Size}};
        const float value = 0.9f - tracks * (0.13f + 0.08f * streaks) - 0.05f * drips + 0.035f * streaks +
                            0.05f * Tiled(uv, {9, 7}, 3) + 0.12f * (Hash(texel.x, texel.y, 4) - 0.5f);
        return Color{value, value, value};
    });
}

Image Ground() {
    constexpr int Side = 128;
    return Image::Generate(Side, Side, [](Vec2 uv) {
        const glm::ivec2 texel{uv * float(Side)};
        const float patches = Tiled(uv, {6, 4}, 5);
        const float value =
            0.9f + 0.08f * patches + 0.09f * Tiled(uv, {28, 14}, 6) + 0.09f * (Hash(texel.x, texel.y, 7) - 0.5f);
        // Patches tip the red by up to 0.02 either way, for warmer and cooler land.
        return Color{value + 0.04f * patches, value, value};
    });
}

} // namespace vx::Scenery::Grain
