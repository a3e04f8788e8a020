/*
 * Turns glyphs and sprites into pixels once for each size and hands out the kept picture from then
 * on. OfGlyph and OfSprite build a key, look it up in the one shared cache and, on a miss, draw
 * the picture and give it to AddMask or AddColoured. Masks share the atlas unless they are too
 * large; coloured sprites and large masks get textures of their own. Running out of either kind of
 * room empties the whole cache, so both functions store their new stamp only after it has been
 * placed.
 */
#include "engine/widgets/drawing/Stamps.h"

#include "engine/render/Canvas.h"
#include "engine/render/Renderer.h"

#include <map>
#include <unordered_map>
#include <utility>

namespace vx::Stamps {
namespace {

constexpr int AtlasSide = 2048;
constexpr int LargestInAtlas = 640;        // Pixels a side; larger pictures would soon fill it.
constexpr int MostLoosePixels = 6'000'000; // Of textures outside the atlas, before all are made anew.
constexpr float LargestGlyph = 2000;       // Pixels to the em.
constexpr float StepsPerPixel = 4;         // To which sizes are rounded.
constexpr int Margin = int(Stamp::Margin);

/// Packs coverage bitmaps on shelves. When it is full, or a new renderer has none of its textures, it starts afresh,
/// and what is still shown is made again.
class Cache {
public:
    int Generation = Renderer::Generation();
    std::unordered_map<uint64_t, Stamp> Glyphs;
    std::map<std::tuple<const SpriteDesc*, int, int>, Stamp> Sprites;

    /// The bitmap has no margin.
    Stamp AddMask(glm::ivec2 size, std::span<const uint8_t> coverage) {
        const glm::ivec2 padded = size + 2 * Margin;
        const bool isLoose = std::max(padded.x, padded.y) > LargestInAtlas;
        // Reserve has to run before mAtlas is read below: it creates the atlas, and replaces it
        // when the cache starts afresh.
        const glm::ivec2 corner = isLoose ? glm::ivec2(0) : Reserve(padded);
        const TexturePtr sheet = isLoose ? Loose(Texture::Alpha(padded.x, padded.y), padded) : mAtlas;
        sheet->WriteAlpha(corner.x + Margin, corner.y + Margin, size.x, size.y, coverage);
        const Vec2 whole = sheet->Size();
        // A 62 by 30 bitmap takes 64 by 32 pixels; at corner (128, 64) of the atlas its Uv is
        // {0.0625, 0.03125, 0.03125, 0.015625}.
        const Vec2 from = Vec2(corner) / whole;
        const Vec2 extent = Vec2(padded) / whole;
        return {.Sheet = sheet, .Uv = {from.x, from.y, extent.x, extent.y}, .Size = padded};
    }

    Stamp AddColoured(const Image& image) {
        Image padded(image.Width + 2 * Margin, image.Height + 2 * Margin);
        padded.Paste(image, Margin, Margin);
        const glm::ivec2 size{padded.Width, padded.Height};
        return {.Sheet = Loose(Texture::From(std::move(padded)), size), .Uv = {0, 0, 1, 1}, .Size = size};
    }

private:
    // A strip across the atlas that starts at row Y and is filled from the left; Used is the first
    // free column.
    struct Shelf {
        int Y, Height, Used;
    };

    glm::ivec2 Reserve(glm::ivec2 size) {
        constexpr int ShelfStep = 8;
        // Rounding up lets pictures of similar height share a shelf: 17 to 24 rows all ask for 24.
        const int height = (size.y + ShelfStep - 1) / ShelfStep * ShelfStep;
        for (Shelf& shelf : mShelves) {
            if (shelf.Height == height && shelf.Used + size.x <= AtlasSide) {
                return {std::exchange(shelf.Used, shelf.Used + size.x), shelf.Y};
            }
        }
        int top = mShelves.empty() ? 0 : mShelves.back().Y + mShelves.back().Height;
        // No rows are left for another shelf. Clearing also drops mAtlas, which is why it is
        // tested for null only after this.
        if (top + height > AtlasSide) {
            *this = {};
            top = 0;
        }
        if (!mAtlas) {
            mAtlas = Texture::Alpha(AtlasSide, AtlasSide);
        }
        mShelves.push_back({top, height, size.x});
        return {0, top};
    }

    TexturePtr Loose(TexturePtr texture, glm::ivec2 size) {
        // Tested before the new pixels are added, so one texture may pass the limit and the next
        // loose one clears the cache.
        if (mLoosePixels > MostLoosePixels) {
            *this = {};
        }
        mLoosePixels += size.x * size.y;
        return texture;
    }

    TexturePtr mAtlas;
    std::vector<Shelf> mShelves;
    int mLoosePixels = 0;
};

Cache& TheCache() {
    static Cache cache;
    // A new Cache takes the current generation, so this clears once per change of renderer.
    if (cache.Generation != Renderer::Generation()) {
        cache = {};
    }
    return cache;
}

/// The alpha of an image that is white wherever it shows.
std::optional<std::vector<uint8_t>> AsMask(const Image& image) {
    constexpr int Faint = 16;
    constexpr int NearlyWhite = 235; // Taking the alpha out of a faint pixel's colour leaves rounding errors.
    std::vector<uint8_t> coverage;
    coverage.reserve(image.Pixels.size() / Image::Channels);
    for (size_t i = 0; i < image.Pixels.size(); i += Image::Channels) {
        const uint8_t* pixel = &image.Pixels[i];
        // At full alpha (255, 255, 240) passes, while (255, 255, 200) makes the whole image count
        // as coloured.
        if (pixel[3] > Faint && std::min({pixel[0], pixel[1], pixel[2]}) < NearlyWhite) {
            return std::nullopt;
        }
        coverage.push_back(pixel[3]);
    }
    return coverage;
}

} // namespace

const Stamp& OfGlyph(Glyph glyph, float pixelsPerEm, int phase, float grow) {
    // The rounded size serves both the key and the rasteriser, so one key means one bitmap: 17.3
    // pixels become 69 steps, drawn at 17.25. The clamps keep the steps within their types: at
    // most 8000 for the size and 255 for the growth.
    const auto sizeSteps = uint16_t(std::lround(Math::Clamp(pixelsPerEm, 1.0f, LargestGlyph) * StepsPerPixel));
    const auto growSteps = uint8_t(std::lround(Math::Clamp(grow * StepsPerPixel, 0.0f, 255.0f)));
    // Size steps take bits 16 to 31, growth 8 to 15 and the phase the lowest byte, so a phase
    // outside 0 to 255 would spoil the other fields.
    const uint64_t key = uint64_t(glyph.Face) << 48 | uint64_t(glyph.Index) << 32 | uint64_t(sizeSteps) << 16 |
                         uint64_t(growSteps) << 8 | uint64_t(phase);
    Cache& cache = TheCache();
    if (const auto found = cache.Glyphs.find(key); found != cache.Glyphs.end()) {
        return found->second;
    }
    const GlyphBitmap bitmap = Font::Rasterise(glyph, float(sizeSteps) / StepsPerPixel, float(phase) / Phases,
                                               float(growSteps) / StepsPerPixel);
    // A glyph without pixels is kept too, with a null Sheet, so it is not rasterised at each use.
    Stamp stamp = bitmap.Coverage.empty() ? Stamp{} : cache.AddMask({bitmap.Width, bitmap.Height}, bitmap.Coverage);
    // With Left 2, Top 10 and Height 12 the corner is (1, -3).
    stamp.Corner = Vec2(bitmap.Left, bitmap.Top - bitmap.Height) - Stamp::Margin;
    return cache.Glyphs[key] = stamp;
}

const Stamp& OfSprite(const SpriteDesc& sprite, glm::ivec2 size) {
    // The address stands for the sprite, so a description must neither move nor change while its
    // stamps are kept.
    const std::tuple key(&sprite, size.x, size.y);
    Cache& cache = TheCache();
    if (const auto found = cache.Sprites.find(key); found != cache.Sprites.end()) {
        return found->second;
    }
    Canvas canvas(size.x, size.y);
    canvas.Scale(Vec2(size) / sprite.Size);
    sprite.Draw(canvas);
    const Image image = canvas.ToImage();
    const std::optional<std::vector<uint8_t>> mask = AsMask(image);
    Stamp stamp = mask ? cache.AddMask(size, *mask) : cache.AddColoured(image);
    stamp.IsHollow = image.Get(size.x / 2, size.y / 2).A == 0;
    return cache.Sprites[key] = stamp;
}

} // namespace vx::Stamps
