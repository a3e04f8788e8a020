// The furniture of streets and parks.
#include "content/roads/props/Prop.h"
#include "toolkit/pictures/Prints.h"

#include <array>

namespace vx::Scenery {
namespace {

void Shelter(Sketch& s, const Placement& at) {
    s.Box({0, 2.6f, 0}, {2, 0.16f, 5}, at.Colour);
    s.Box({0.15f, 0, -2.3f}, {1.4f, 2.6f, 0.14f}, Iron);
    s.Box({0.85f, 0, 0}, {0.08f, 2.6f, 4.5f}, Iron);
    s.Box({0.5f, 0, 0}, {0.5f, 0.6f, 3}, Timber);
    s.Light({0, 0}, {4, 5}, 0.6f);
    s.Use(ePrint);
    s.Picture({0.75f, 0.7f, 0}, {3.6f, 1.8f}, ToRoad, Prints::Poster(at.Variant), {Colors::White, 0.9f});
    // The narrow end panel takes the right-hand 32% of the same poster: the left edge moves by
    // 0.68 of the width, and the rest still ends at the old right edge. At 3.6 by 1.8 m that part
    // is 1.15 by 1.8, close to the panel's 1.2 by 1.95, so it is hardly stretched.
    Rect emblem = Prints::Poster(at.Variant);
    emblem.X += emblem.Width * 0.68f;
    emblem.Width *= 0.32f;
    s.Picture({0.15f, 0.45f, -2.42f}, {1.2f, 1.95f}, ToDriver, emblem, {Colors::White, 1});
}

void Bench(Sketch& s, const Placement&) {
    if (s.IsClose()) {
        s.Run({{-0.3f, 0.5f}, {-0.3f, 0.6f}, {0.2f, 0.6f}, {0.3f, 1.1f}}, -1, 1, 0xb87c48);
        s.Box({0, 0, 0}, {0.4f, 0.52f, 1.6f}, Iron);
    }
}

/// A clipped hedge that fills most of its span.
void Hedge(Sketch& s, const Placement& at) {
    // A span of 10 m gives a hedge from -4.2 to 4.2. The profile leaves out the back, which faces
    // away from the road, and the face below closes the end towards the driver.
    const float half = at.Span * 0.42f;
    s.Run({{-0.5f, 0}, {-0.55f, 0.85f}, {-0.3f, 1.1f}, {0.5f, 1.1f}}, -half, half, at.Colour);
    s.Face({{-0.5f, 0, -half}, {-0.55f, 0.85f, -half}, {-0.3f, 1.1f, -half}, {0.5f, 1.1f, -half}, {0.5f, 0, -half}},
           ToDriver, at.Colour);
}

/// A tree whose crown is pruned to clear the shop fronts, in a tub.
void StreetTree(Sketch& s, const Placement& at) {
    const float h = at.Size;
    // With a height of 8 m the crown's middle is at 5.6 and its radius upwards 2.24, so leaves
    // start at about 3.4 m.
    const Vec3 crown{0, h * 0.7f, 0};
    const Vec3 radii = Vec3{0.23f, 0.28f, 0.25f} * h;
    s.Bar({0, 0, 0}, crown, 0.3f, Timber, 0.16f);
    s.Lump(crown, radii, at.Colour);
    if (s.IsClose()) {
        s.Box({0, 0, 0}, {1.3f, 0.6f, 1.3f}, Concrete);
        for (const float side : {-1.0f, 1.0f}) {
            s.Lump(crown + radii * Vec3{side * 0.6f, s.Dice(int(side), -0.45f, 0.1f), -0.45f}, radii * 0.55f,
                   at.Colour.Shaded(1 + 0.1f * side));
        }
    }
}

/// Someone who has stopped to look, in a coat of the row's colour.
void Person(Sketch& s, const Placement& at) {
    // People are left out entirely unless the sketch is close.
    if (!s.IsClose()) {
        return;
    }
    const Color skin = Math::Lerp(Color::Hex(0xf4c8a0), Color::Hex(0x7c5034), s.Dice(0));
    const float h = s.Dice(1, 1.7f, 1.95f);
    for (const float side : {-1.0f, 1.0f}) {
        // The legs end at 0.55 of the height while the coat starts at 0.5, so the overlap hides
        // the joint. The sign of the side also moves the feet apart along z, as in a stride.
        s.Bar({side * 0.13f, 0.1f, side * 0.12f}, {side * 0.1f, h * 0.55f, 0}, 0.149f, 0x34405c);
    }
    s.Turned({0, 0, 0}, {{0.25f, h * 0.5f, at.Colour}, {0.32f, h * 0.82f, at.Colour}, {0, h * 0.88f, at.Colour}},
             {.Sides = 4, .Stretch = {1.1f, 0.7f}});
    s.Turned({0, h * 0.85f, 0}, {{0.08f, 0, skin}, {0.15f, 0.17f, skin}, {0, 0.31f, Iron}},
             {.Sides = 4, .Smooth = 0.5f});
}

void Parasol(Sketch& s, const Placement& at) {
    if (!s.IsDistant()) {
        s.Bar({0, 0, 0}, {0, 2.4f, 0}, 0.07f, Chalk);
        s.Turned({0, 2.1f, 0}, {{1.3f, 0, {at.Colour, 0.3f}}, {1.3f, 0.15f, {at.Colour, 0.3f}}, {0, 0.8f, at.Colour}},
                 {});
    }
}

/// Lights that hang over the outer lane, and are always green.
void Signals(Sketch& s, const Placement&) {
    s.Bar({0, 0, 0}, {0, 6.6f, 0}, 0.22f, Iron);
    // The mast stays among the solid parts; the arm, the boxes and the lamps go to eOverhead.
    s.Use(eOverhead);
    s.Bar({0, 6.3f, 0}, {-6.2f, 6.6f, 0}, 0.16f, Iron);
    for (const float x : {-2.7f, -5.9f}) {
        s.Box({x, 5.6f, -0.1f}, {0.55f, 1.5f, 0.4f}, 0xe8b020);
        // The first entry spells out its type, which the two braced ones after it take over. Lamps
        // of 0.38 m at steps of 0.47 leave 9 cm between them, and only the lowest has a glow.
        for (const auto& [y, coat] : {std::pair{5.7f, Coat{0x30ff90, 1}}, {6.17f, 0x403418}, {6.64f, 0x481c1c}}) {
            // The rectangle has no width or height, so the whole lamp takes its colour from one
            // blank point of the prints. It lies 6 cm before the box, whose front is at z -0.3.
            s.Picture({x, y, -0.36f}, {0.38f, 0.38f}, ToDriver, {Prints::Blank.x, Prints::Blank.y, 0, 0}, coat);
        }
    }
}

/// Zebra stripes in two gaps between the lanes' dashes, and a side street that runs off between the houses.
void Crossing(Sketch& s, const Placement&) {
    constexpr float Paint = 0.012f, Level = 0.04f, HalfStreet = 4.5f, HalfGap = 8, Reach = 120;
    for (const float side : {-1.0f, 1.0f}) {
        const auto strip = [&](Vec2 across, Vec2 along, float y, Coat coat) {
            // Mirroring swaps the two edges on the left side. Sorting them keeps the points in the
            // order of rising x, as in the other profiles here.
            s.Run({{std::min(across.x * side, across.y * side), y}, {std::max(across.x * side, across.y * side), y}},
                  along.x, along.y, coat);
        };
        strip({8, Reach}, {-HalfStreet, HalfStreet}, Level, 0x585a62);
        strip({8, Reach}, {HalfStreet, HalfGap}, Level, Concrete.Shaded(0.9f));
        // The stripes start at x 0.55, 1.77, 2.99, 4.21 and 5.43, each 0.62 wide. They cover z -5
        // to -1.4 and 5 to 8.6, which misses dashes that fill the first 3.6 m of every 10,
        // provided that z 0 is where a dash begins.
        for (int stripe = 0; stripe < 5 && !s.IsDistant(); ++stripe) {
            const float x = 0.55f + 1.22f * float(stripe);
            for (const float z : {-5.0f, 5.0f}) {
                strip({x, x + 0.62f}, {z, z + 3.6f}, Paint, {Chalk.Shaded(0.9f), 0.25f});
            }
        }
        s.Light({side * 14, 2}, {9, 9}, 0.5f);
    }
}

/// A string of pennants over the street, which glow after dark.
void Bunting(Sketch& s, const Placement&) {
    constexpr std::array<uint32_t, 5> Colours{0xff4c40, 0xffc830, 0x38c8f0, 0xffffff, 0x58d868};
    constexpr int Flags = 22;
    constexpr float Reach = 8.6f, Height = 8.6f, Sag = 1.3f;
    // A parabola: the string is 8.6 m high at the poles and 7.3 in the middle. As the pennants
    // hang 0.8 lower, the lowest tip is about 6.5 m over the road.
    const auto point = [](float flag) {
        const float across = 2 * flag / Flags - 1;
        return Vec3{Reach * across, Height - Sag * (1 - across * across), 0};
    };
    for (const float x : {-Reach, Reach}) {
        s.Bar({x, 0, 0}, {x, Height + 0.2f, 0}, 0.14f, Iron);
    }
    s.Use(eOverhead);
    for (int flag = 0; flag < Flags; ++flag) {
        const auto at = float(flag);
        s.Face({point(at), point(at + 1), point(at + 0.5f) - Axis::Up * 0.8f}, ToDriver,
               {Colours[size_t(flag) % Colours.size()], 0.8f});
    }
}

// A row must name each kind that its function passes to Use. Those that never call Use leave the
// field out.
constexpr Prop Shelf[] = {
    {"shelter", Shelter, eSolid | ePrint},
    {"bench", Bench},
    {"hedge", Hedge},
    {"streettree", StreetTree},
    {"person", Person},
    {"parasol", Parasol},
    {"signals", Signals, eSolid | eOverhead},
    {"crossing", Crossing},
    {"bunting", Bunting, eSolid | eOverhead},
};

} // namespace

// The array is static, so the span stays valid for as long as the program runs.
std::span<const Prop> StreetProps() { return Shelf; }

} // namespace vx::Scenery
