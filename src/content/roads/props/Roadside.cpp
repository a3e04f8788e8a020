// What lines every road: barriers, lamps and signs.
#include "content/roads/props/Prop.h"
#include "toolkit/pictures/Prints.h"

namespace vx::Scenery {
namespace {

constexpr Coat Amber{Color::Hex(0xffb030), 1};

/// Calls back with the z of each of the evenly spaced places in the prop's span, and with its number.
void Along(const Placement& at, float spacing, const auto& use) {
    // The spacing is only a wish: the count is rounded and the gaps stretch to fill the span. A
    // span of 30 at spacing 8 gives four places 7.5 apart, at -11.25, -3.75, 3.75 and 11.25. A
    // very short span still gets one, in its middle.
    const int count = std::max(Math::RoundToInt(at.Span / spacing), 1);
    for (int i = 0; i < count; ++i) {
        use(at.Span * ((float(i) + 0.5f) / float(count) - 0.5f), i);
    }
}

void Reflector(Sketch& s, Vec3 base) { s.Picture(base, {0.11f, 0.11f}, ToDriver, {}, Amber); }

void GuardRail(Sketch& s, const Placement& at) {
    const float half = at.Span / 2;
    if (s.IsDistant()) {
        // A flat band between the same heights as the full profile, so the rail does not jump when
        // the detail changes.
        s.Run({{0, 0.42f}, {0, 0.8f}}, -half, half, Zinc);
        return;
    }
    s.Run({{0.06f, 0.42f}, {-0.04f, 0.52f}, {0.05f, 0.61f}, {-0.04f, 0.7f}, {0.08f, 0.8f}}, -half, half,
          Zinc * at.Colour);
    Along(at, s.IsClose() ? 4 : 8, [&](float z, int number) {
        s.Bar({0.16f, 0, z}, {0.16f, 0.76f, z}, 0.14f, Zinc.Shaded(0.7f));
        // Every third post, starting with the first, which is about 12 m apart.
        if (number % 3 == 0 && s.IsClose()) {
            Reflector(s, {0.12f, 0.78f, z});
        }
    });
}

/// Concrete blocks; every other one has the row's colour.
void Barrier(Sketch& s, const Placement& at) {
    if (s.IsDistant()) {
        // One strip replaces the row of blocks, so the row's colour is mixed half with white to
        // stand for the alternation.
        s.Run({{-0.15f, 0}, {0.1f, 0.9f}}, -at.Span / 2, at.Span / 2,
              Concrete * Math::Lerp(at.Colour, Colors::White, 0.5f));
        return;
    }
    // Half a block, from the same rounding that Along uses for spacing 5. The two must agree, or
    // the blocks would overlap or leave gaps: a span of 22 gives four blocks, each 2.75 to either
    // side of its centre.
    const float half = at.Span / float(std::max(Math::RoundToInt(at.Span / 5), 1)) / 2;
    Along(at, 5, [&](float z, int number) {
        const Color colour = number % 2 == 0 ? Concrete : Concrete.Shaded(0.9f) * at.Colour;
        if (s.IsClose()) {
            s.Run({{-0.2f, -0.02f}, {0.03f, 0.3f}, {0.1f, 0.9f}, {0.4f, 0.9f}}, z - half, z + half, colour);
        } else {
            s.Run({{-0.15f, -0.02f}, {0.1f, 0.9f}}, z - half, z + half, colour);
        }
        if (number % 2 == 0 && s.IsClose()) {
            Reflector(s, {0.2f, 0.9f, z});
        }
    });
}

/// A kerb and flagstones, as wide as its size.
void Pavement(Sketch& s, const Placement& at) {
    constexpr float Top = 0.16f, Border = 1.6f;
    constexpr Color Brick{1, 0.8f, 0.72f};
    const float half = at.Span / 2;
    s.Run({{0, -0.02f}, {0.04f, Top}, {0.35f, Top}}, -half, half, Chalk.Shaded(0.9f));
    if (!s.IsClose()) {
        // 0.96 is the mean of the two shades used close by, so the pavement keeps its brightness
        // as the flagstones merge.
        s.Run({{0.35f, Top}, {at.Size, Top}}, -half, half, at.Colour.Shaded(0.96f));
        return;
    }
    // Must follow the spacing passed to Along below, so that the flagstones meet.
    const float step = at.Span / float(std::max(Math::RoundToInt(at.Span / 4), 1)) / 2;
    Along(at, 4, [&](float z, int number) {
        const float shade = number % 2 == 0 ? 1.03f : 0.89f;
        // 1.92 is the sum of both shades, so the brick border is dark where the flagstone beside
        // it is light, and the other way round.
        s.Run({{0.35f, Top}, {Border, Top}}, z - step, z + step, (at.Colour * Brick).Shaded(1.92f - shade));
        s.Run({{Border, Top}, {at.Size, Top}}, z - step, z + step, at.Colour.Shaded(shade));
    });
}

void Railing(Sketch& s, const Placement& at) {
    const float half = at.Span / 2;
    s.Run({{0, 0.92f}, {0, 1.02f}, {0.09f, 1.02f}}, -half, half, at.Colour);
    if (!s.IsDistant()) {
        s.Run({{0, 0.52f}, {0, 0.58f}}, -half, half, at.Colour);
        Along(at, s.IsClose() ? 2.5f : 5, [&](float z, int) {
            // A single slanted face stands for each bar. It is turned halfway between road and
            // driver, so it shows from both.
            s.Face({{0, 0, z + 0.04f}, {0, 1, z + 0.04f}, {0.09f, 1, z - 0.04f}, {0.09f, 0, z - 0.04f}},
                   ToRoad + ToDriver, at.Colour);
        });
    }
}

/// Panels against the noise, as high as its size.
void SoundWall(Sketch& s, const Placement& at) {
    const float half = at.Span / 2;
    const float low = at.Size * 0.45f;
    s.Run({{0, 0}, {0, low}}, -half, half, Concrete);
    // Upright to 0.7 m below the top, then leaning half a metre towards the road. The size must be
    // over about 1.3 m, or the upright part would start above its own end.
    s.Run({{0, low}, {0, at.Size - 0.7f}, {-0.5f, at.Size}}, -half, half, at.Colour);
    if (!s.IsDistant()) {
        Along(at, s.IsClose() ? 5 : 10, [&](float z, int) {
            s.Bar({-0.1f, 0, z}, {-0.25f, at.Size, z}, 0.25f, Chalk);
        });
    }
}

void Post(Sketch& s, const Placement&) {
    if (!s.IsDistant()) {
        s.Box({0, 0, 0}, {0.14f, 1.1f, 0.1f}, Chalk);
        Reflector(s, {0, 0.85f, -0.07f});
    }
}

// Shared by the lamp and its glare in the shelf below, so that they move together.
constexpr Vec3 LampHead{-3, 9.3f, 0};
constexpr float NeonLot = 10; // Less than the lamps' spacing in any street that hangs signs on them.

void Lamp(Sketch& s, const Placement& at) {
    const Color steel = Zinc * at.Colour;
    const Vec3 elbow{-0.15f, 8.3f, 0};
    // Thicker at a distance, where a thin post would be lost.
    s.Bar({0, 0, 0}, elbow, s.IsDistant() ? 0.26f : 0.22f, steel, 0.14f);
    s.Bar(elbow, LampHead + Vec3{0.5f, 0.1f, 0}, 0.12f, steel);
    s.Picture(LampHead - Vec3{0, 0.1f, 0.22f}, {1.1f, 0.14f}, ToDriver, {}, {LampWhite, 1});
    if (!s.IsDistant()) {
        s.Box(LampHead + Vec3{0, 0.04f, 0}, {1.3f, 0.14f, 0.45f}, steel);
    }
    // Only variant 1 hangs out a neon sign.
    if (at.Variant == 1 && !s.IsDistant()) {
        s.Use(ePrint);
        s.Picture({0.55f, 4.2f, 0}, {0.75f, 2.8f}, ToDriver, Prints::Neon(PrintAlong(at, 0, NeonLot)),
                  {Colors::White, 0.6f});
    }
    s.Light({LampHead.x - 0.5f, 0}, {10, 13}, 0.9f);
}

/// A globe on a post, for parks and quays.
void Lantern(Sketch& s, const Placement&) {
    s.Bar({0, 0, 0}, {0, 3.6f, 0}, 0.14f, Iron);
    const Coat glass{LampWhite, 1};
    s.Turned({0, 3.5f, 0}, {{0, 0, glass}, {0.32f, 0.35f, glass}, {0, 0.7f, glass}}, {.Sides = 4});
    s.Light({0, 0}, {7, 7}, 0.7f);
}

void Sign(Sketch& s, const Placement& at) {
    // Set 0.08 behind the sign's face, so that the plate covers it.
    s.Bar({0, 0, 0.08f}, {0, 3, 0.08f}, 0.09f, Zinc);
    s.Use(ePrint);
    s.Picture({0, 2.2f, 0}, {1.1f, 1.1f}, ToDriver, Prints::Roundel(at.Variant), {Colors::White, 0.6f}, true);
}

void Signboard(Sketch& s, const Placement& at) {
    for (const float x : {-1.4f, 1.4f}) {
        // Each post looks up the ground at its own foot, as it may be higher or lower there than
        // at the middle.
        s.Bar(s.OnGround(x, 0.15f), {x, 4, 0.15f}, 0.14f, Zinc);
    }
    s.Use(ePrint);
    s.Picture({0, 2.3f, 0}, {4.2f, 2.1f}, ToDriver, Prints::Direction(at.Variant), {Colors::White, 0.6f});
}

/// Its size is the height of the poster's lower edge.
void Billboard(Sketch& s, const Placement& at) {
    const float height = std::max(at.Size, 5.0f);
    // Comes before any drawing, so that the post, frame and poster all turn together.
    s.Turn(18);
    s.Bar({0, -1, 0.5f}, {0, height, 0.5f}, 0.8f, Iron);
    // 0.3 m larger than the poster on each side, which leaves a frame.
    s.Box({0, height - 0.3f, 0.5f}, {12.6f, 6.6f, 0.5f}, Iron);
    s.Use(ePrint);
    s.Picture({0, height, 0}, {12, 6}, ToDriver, Prints::Poster(at.Variant), {Colors::White, 0.85f});
}

// A prop that calls Use has to name that layer here beside eSolid.
constexpr Prop Shelf[] = {
    {"guardrail", GuardRail},
    {"barrier", Barrier},
    {"pavement", Pavement},
    {"railing", Railing},
    {"soundwall", SoundWall},
    {"post", Post},
    {"lamp", Lamp, eSolid | ePrint, Vec2{0},
     [](Object& look, const Placement& at, const PieceSite& site) {
         // Slightly below the head and half a metre towards the driver, in front of the lit panel.
         // AddGlare mirrors it for the other side of the road.
         AddGlare(look, at, site, LampHead - Vec3{0, 0.2f, 0.5f});
     }},
    {"lantern", Lantern},
    {"sign", Sign, eSolid | ePrint},
    {"signboard", Signboard, eSolid | ePrint},
    {"billboard", Billboard, eSolid | ePrint, {7, 8}},
};

} // namespace

std::span<const Prop> RoadsideProps() { return Shelf; }

} // namespace vx::Scenery
