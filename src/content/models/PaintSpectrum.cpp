/*
 * Turns a place on the paint picture into a colour by formula. Picture runs the same At over its
 * pixels, so what a picker shows and what At returns for a thumb agree. Changing a stop or a limit
 * here therefore also recolours paint that was saved as a place.
 */
#include "content/models/PaintSpectrum.h"

#include <array>

namespace vx::PaintSpectrum {

namespace {

constexpr float FullColourY = -20;
constexpr float GreyStripY = -115;

// X is in thumb units. A list needs at least two stops, in rising order of X, for Along to find
// its pair.
struct Stop {
    float X;
    Color Colour;
};

// Paints rather than pure hues, which would glare on a car.
constexpr std::array<Stop, 10> Hues{{{-210, Color::Hex(0xe01616)},
                                     {-160, Color::Hex(0xff6a0a)},
                                     {-120, Color::Hex(0xffcc0a)},
                                     {-70, Color::Hex(0x6ccb14)},
                                     {-20, Color::Hex(0x0fb06a)},
                                     {35, Color::Hex(0x0ab4d8)},
                                     {90, Color::Hex(0x1252e8)},
                                     {135, Color::Hex(0x7a28dc)},
                                     {175, Color::Hex(0xdc1e9c)},
                                     {210, Color::Hex(0xe01616)}}};

// Most rims sit near x = -40, which must be bright silver.
constexpr std::array<Stop, 5> Greys{{{-210, Color::Hex(0x222428)},
                                     {-170, Color::Hex(0x6a7078)},
                                     {-40, Color::Hex(0xc8ccd2)},
                                     {110, Color::Hex(0xeeeff1)},
                                     {210, Colors::White}}};

// Stops at the pair of neighbours around x. Among the hues, x = -140 passes -160 and halts at
// -120, which gives an even mix of those two. The loop cannot run past the last stop.
Color Along(std::span<const Stop> stops, float x) {
    size_t next = 1;
    while (next + 1 < stops.size() && stops[next].X < x) {
        ++next;
    }
    return Math::Lerp(stops[next - 1].Colour, stops[next].Colour,
                      Math::InverseLerp(stops[next - 1].X, stops[next].X, x));
}

} // namespace

Color At(Vec2 thumb) {
    if (thumb.y < GreyStripY) {
        return Along(Greys, thumb.x);
    }
    const Color hue = Along(Hues, thumb.x);
    if (thumb.y < FullColourY) {
        // Darkens to 12 percent of the hue at y = -115, just above the greys.
        return hue.Shaded(1 - 0.88f * Math::InverseLerp(FullColourY, GreyStripY, thumb.y));
    }
    // The power holds the hue longer: halfway up, at y = 65, the colour is about 35 percent of the
    // way to white.
    return Math::Lerp(hue, Colors::White, std::pow(Math::InverseLerp(FullColourY, Size.y / 2, thumb.y), 1.5f));
}

TexturePtr Picture() {
    static const TexturePtr Shared = Texture::Lazy([] {
        return Image::Generate(int(Size.x), int(Size.y), [](Vec2 uv) {
            // Image rows run downwards and y runs up, so uv (0, 0) becomes the thumb place (-210,
            // 150).
            return At(Vec2{uv.x - 0.5f, 0.5f - uv.y} * Size);
        });
    });
    return Shared;
}

} // namespace vx::PaintSpectrum
