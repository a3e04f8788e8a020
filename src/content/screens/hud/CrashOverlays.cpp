// What a crash leaves on the screen: a shattered pane and, if the player wants it, a red stain round the edges.
#include "content/screens/hud/HudParts.h"
#include "engine/render/Canvas.h"
#include "engine/render/Texture.h"

#include <random>

namespace vx::screens::hud {

namespace {

/// Its own numbers, so that drawing leaves the game's alone.
class Dice {
public:
    // The share runs from 0 to 0.999 in steps of a thousandth, so high itself is not reached: a
    // remainder of 500 turns (0.6, 1) into 0.8.
    float operator()(float low, float high) { return Math::Lerp(low, high, float(mEngine() % 1000) / 1000); }

private:
    // A fixed seed gives the same pictures in every run. It also makes them depend on the order of
    // the throws: one more throw changes everything drawn after it.
    std::minstd_rand mEngine{7};
};

/// A long crack wanders, and now and then sends a splinter off to the side.
void Crack(Canvas& canvas, Dice& dice, Vec2 from, Vec2 to, float width) {
    constexpr float LongestStraight = 36;
    const Vec2 along = to - from;
    // The recursion ends here. Halves are barely over half as long as their crack, and splinters
    // under 0.4 of it, so lengths always shrink: 100 becomes about 50, then about 25, which is
    // drawn straight.
    if (glm::length(along) <= LongestStraight) {
        // A dark copy, shifted by 1 and drawn first, gives the crack an edge on bright
        // backgrounds.
        canvas.Line(from + 1.0f, to + 1.0f).Stroke(Colors::Black.WithAlpha(0.35f), width, Canvas::Cap::eButt);
        canvas.Line(from, to).Stroke(Color::Hex(0xEAF6FF, dice(0.6f, 1)), width);
        return;
    }
    // As long as the crack itself, so the factors below are shares of its length: 0.06 moves the
    // kink of a crack of 100 by at most 6.
    const Vec2 across{-along.y, along.x};
    const Vec2 kink = from + along * 0.5f + across * dice(-0.06f, 0.06f);
    Crack(canvas, dice, from, kink, width);
    Crack(canvas, dice, kink, to, width);
    if (dice(0, 1) < 0.25f) {
        Crack(canvas, dice, kink, kink + along * 0.3f + across * dice(-0.25f, 0.25f), width * 0.6f);
    }
}

/// Rays from the point of impact, joined by rings of shards that thin out with the distance.
void Shatter(Canvas& canvas, Dice& dice, Vec2 impact, int rays, int rings) {
    // All rays start at the impact, so the shards of the first ring are triangles.
    std::vector<Vec2> inner(size_t(rays), impact);
    std::vector<float> bearings;
    for (int ray = 0; ray < rays; ++ray) {
        // A shift of at most 0.35 of a step either way leaves neighbours at least 0.3 apart, so
        // the rays keep their order.
        bearings.push_back((float(ray) + dice(-0.35f, 0.35f)) * 2 * Pi / float(rays));
    }
    float radius = 16;
    for (int ring = 0; ring < rings; ++ring, radius *= 1.62f) {
        // 1 at the first ring and 1 / rings at the last.
        const float nearness = 1 - float(ring) / float(rings);
        std::vector<Vec2> outer;
        for (float& bearing : bearings) {
            // Changes the stored bearing, so the drift adds up and a ray bends from ring to ring.
            bearing += dice(-0.05f, 0.05f);
            outer.push_back(impact + radius * dice(0.75f, 1.25f) * Vec2{std::cos(bearing), std::sin(bearing)});
        }
        for (size_t ray = 0; ray < outer.size(); ++ray) {
            const size_t next = (ray + 1) % outer.size();
            // In the first ring the threshold is 1.15, above any throw, so every shard is there.
            // In the last of nine it is about 0.16, which leaves roughly one in six.
            if (dice(0, 1) < nearness * nearness + 0.15f) {
                const float frost = dice(0.03f, 0.12f + 0.55f * nearness * nearness * nearness);
                canvas.Polygon({inner[ray], outer[ray], outer[next], inner[next]}).Fill(Color::Hex(0xDCEEFF, frost));
                Crack(canvas, dice, outer[ray], outer[next], 0.6f + 0.7f * nearness);
            }
            Crack(canvas, dice, inner[ray], outer[ray], 0.8f + 1.2f * nearness);
        }
        inner = outer;
    }
}

Image DrawGlass() {
    Canvas canvas(1152, 648);
    Dice dice;
    Shatter(canvas, dice, {690, 250}, 19, 9);
    Shatter(canvas, dice, {230, 470}, 11, 6);
    return canvas.ToImage();
}

Image DrawBlood() {
    constexpr Vec2 Size{640, 360};
    const Color red = Color::Hex(0x9E0508);
    Canvas canvas(int(Size.x), int(Size.y));
    // The gradient is made for a unit square and stretched to the picture, which turns its circles
    // into ellipses. The corners lie 0.707 from the centre, just inside the radius of 0.72, so
    // they get nearly the full red. The scale is undone before the drops, or they would be
    // stretched too.
    canvas.Save().Scale(Size).Paint(Brush::Radial(
        Vec2{0.5f}, 0.72f, {{0.35f, red.WithAlpha(0.05f)}, {0.75f, red.WithAlpha(0.45f)}, {1, red.WithAlpha(0.9f)}}));
    canvas.Restore();
    Dice dice;
    for (const Vec2& splash : {Vec2{40, 50}, Vec2{590, 40}, Vec2{610, 300}, Vec2{90, 335}}) {
        for (int drop = 0; drop < 60; ++drop) {
            const float bearing = dice(0, 2 * Pi);
            const float reach = dice(0, 1);
            // Squaring the reach crowds the drops round the middle of the splash. Those there have
            // a radius of 5 to 25, those at the rim, 110 away, hardly more than 1.
            canvas.Circle(splash + reach * reach * 110 * Vec2{std::cos(bearing), std::sin(bearing)},
                          1 + (1 - reach) * (1 - reach) * dice(4, 24));
        }
        // One fill for all sixty circles, so that overlapping drops do not darken each other.
        canvas.Fill(red.WithAlpha(0.7f));
    }
    return canvas.ToImage();
}

} // namespace

Nodes CrashOverlays(const Host& host) {
    // Lazy receives the drawing functions, not finished images, so listing the overlays here does
    // not draw them.
    return {Photo({.Source = Texture::Lazy(DrawBlood)}).Named("Blood").Bind(host.Hud.BloodScreenTexture),
            Photo({.Source = Texture::Lazy(DrawGlass)}).Named("CrackedGlass").Bind(host.Hud.CrackedTexture)};
}

} // namespace vx::screens::hud
