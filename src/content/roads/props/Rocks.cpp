// Boulders, and the desert's layered rock. Size is the height in metres.
#include "content/roads/props/Prop.h"

namespace vx::Scenery {
namespace {

void Boulder(Sketch& sketch, const Placement& at) {
    const float h = at.Size;
    if (!sketch.IsDistant() || h > 2.5f) {
        sketch.Turned({0, 0, 0},
                      {{h * 0.8f, -h * 0.4f, at.Colour.Shaded(0.85f)},
                       {h * 0.85f, h * 0.4f, at.Colour},
                       {h * 0.45f, h * 0.92f, at.Colour.Shaded(1.1f)},
                       {0, h, at.Colour.Shaded(1.15f)}},
                      {.Sides = sketch.ByDetail(6, 5, 4), .Rough = 0.3f, .Stretch = {1, sketch.Dice(0, 0.9f, 1.6f)}});
        sketch.Shade({0, 0}, Vec2{h * 1.4f}, 0.4f);
    }
}

/// A bed of rock: where it ends, as shares of the whole height and width, and its colour beside the rock's own.
struct Bed {
    float Top, Width;
    Color Tone;
};

/// Scree at the foot, then beds that step back, each in one flat colour, under a hard cap.
void Layered(Sketch& sketch, const Placement& at, std::span<const Bed> beds, float radius, const Turning& how) {
    constexpr float Buried = -12;
    const Color scree = at.Colour * Color{1.12f, 1.2f, 1.2f};
    std::vector<Ring> rings{{radius * (beds[0].Width + 0.62f), Buried, scree},
                            {radius * beds[0].Width, beds[0].Top * at.Size, at.Colour}};
    for (const Bed& bed : beds.subspan(1)) {
        const Color colour = at.Colour * bed.Tone;
        rings.emplace_back(radius * (bed.Width + 0.025f), rings.back().Y + at.Size * 0.012f, colour.Shaded(0.92f));
        rings.emplace_back(radius * bed.Width, bed.Top * at.Size, colour);
    }
    rings.emplace_back(0, at.Size * 1.02f, scree);
    sketch.Turned({0, 0, 0}, rings, how);
}

constexpr Color Dark{0.84f, 0.76f, 0.76f};
constexpr Color Pale{1.2f, 1.36f, 1.42f};

void Mesa(Sketch& sketch, const Placement& at) {
    constexpr Bed Beds[] = {{0.34f, 1.08f, {}}, {0.56f, 0.98f, Dark}, {0.66f, 0.93f, Pale}, {1, 0.86f, {}}};
    Layered(sketch, at, Beds, at.Size * sketch.Dice(0, 0.7f, 1.0f),
            {.Sides = 13, .Rough = 0.27f, .Stretch = {1, sketch.Dice(1, 1, 1.7f)}});
}

void Butte(Sketch& sketch, const Placement& at) {
    constexpr Bed Beds[] = {
        {0.24f, 1.3f, {}}, {0.55f, 0.9f, {}}, {0.64f, 0.78f, Pale}, {0.9f, 0.6f, Dark}, {1, 0.76f, {}}};
    Layered(sketch, at, Beds, at.Size * 0.2f, {.Sides = sketch.ByDetail(7, 6, 5), .Rough = 0.2f});
}

/// One block of a canyon's wall, as long as its span. Stand it 16 m from the centre line or more.
void Cliff(Sketch& sketch, const Placement& at) {
    constexpr Bed Beds[] = {
        {0.1f, 1.02f, {}}, {0.36f, 0.96f, Dark}, {0.47f, 0.9f, Pale}, {0.8f, 0.82f, {}}, {1, 0.66f, Pale}};
    constexpr float Depth = 7;
    Layered(sketch, at, Beds, Depth,
            {.Sides = sketch.ByDetail(8, 6, 5), .Rough = 0.14f, .Stretch = {1, at.Span * 0.8f / Depth}});
    sketch.Shade({0, 0}, {Depth * 2, at.Span}, 0.3f);
}

/// A natural bridge over the road, higher than the high camera flies.
void Arch(Sketch& sketch, const Placement& at) {
    constexpr int Steps = 10;
    constexpr float HalfSpan = 19;
    const auto point = [&](int step) {
        const float angle = Pi * (float(step) / Steps * 1.1f - 0.05f);
        return Vec3{std::cos(angle) * HalfSpan, std::sin(angle) * at.Size, sketch.Dice(step, -1, 1)};
    };
    const auto thickness = [](int step) { return 4.2f + 0.22f * float((step - Steps / 2) * (step - Steps / 2)); };
    for (int step = 0; step < Steps; ++step) {
        const Vec3 overlap = (point(step + 1) - point(step)) * 0.14f;
        const Color colour = at.Colour * (step % 3 == 1 ? Dark : Color{}).Shaded(sketch.Dice(20 + step, 0.95f, 1.1f));
        sketch.Bar(point(step) - overlap, point(step + 1) + overlap, thickness(step), colour, thickness(step + 1));
    }
}

constexpr Prop Shelf[] = {{"boulder", Boulder},
                          {"mesa", Mesa, eSolid, {30, 45}},
                          {"butte", Butte, eSolid, {7, 7}},
                          {"cliff", Cliff},
                          {"arch", Arch}};

} // namespace

std::span<const Prop> RockProps() { return Shelf; }

} // namespace vx::Scenery
