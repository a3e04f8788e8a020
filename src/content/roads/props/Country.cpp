// What people have built out of town: fences, farms, power lines, and the stops along a desert road.
#include "content/roads/props/Prop.h"

namespace vx::Scenery {
namespace {

constexpr Color Slate = Color::Hex(0x505864);
constexpr Color Tiles = Color::Hex(0xb0553a);
constexpr Color Straw = Color::Hex(0xe2be62);
const Coat Window{Color::Hex(0xffd890), 0.9f};
const Coat Lit{LampWhite, 1};

/// An upright panel on the wall that faces the road, or the driver.
void Panel(Sketch& sketch, Vec3 base, Vec2 size, Vec3 facing, Coat coat) {
    // The base is the middle of the panel's lower edge, so half a width goes to either side. The
    // foot stands 6 cm clear of the wall; on the wall's own plane the two faces would fight for
    // the same depth.
    const Vec3 half = glm::cross(facing, Axis::Up) * (size.x / 2);
    const Vec3 foot = base + facing * 0.06f;
    sketch.Face({foot - half, foot - half + Axis::Up * size.y, foot + half + Axis::Up * size.y, foot + half}, facing,
                coat);
}

/// A window between dark shutters.
void Casement(Sketch& sketch, Vec3 sill, Vec3 facing) {
    if (!sketch.IsDistant()) {
        Panel(sketch, sill, {1.9f, 1.6f}, facing, Color::Hex(0x34484c));
    }
    // Another 6 cm forward, so that the pane lies before the shutters as they lie before the wall.
    // Raised by 0.15, its 1.3 m is centred on their 1.6 m. It stays at a distance, where the
    // shutters are left out.
    Panel(sketch, sill + facing * 0.06f + Axis::Up * 0.15f, {0.9f, 1.3f}, facing, Window);
}

/// Walls that reach into sloping ground, with a row of windows on the two that are seen.
void Walls(Sketch& sketch, Vec3 size, Coat coat, int windows) {
    constexpr float Footing = 2.5f;
    // The box is as much taller as it starts lower, so its top stays at size.y, which the roofs
    // are set by.
    sketch.Box({0, -Footing, 0}, size + Axis::Up * Footing, coat);
    for (int i = 0; i < windows; ++i) {
        // Centres of equal parts, as shares of the wall from its middle: three windows give -1/3,
        // 0 and 1/3, which on a 12 m wall is -4, 0 and 4 m. With no windows the loop never runs,
        // so nothing is divided by zero.
        const float share = (float(i) + 0.5f) / float(windows) - 0.5f;
        Casement(sketch, {-size.x / 2, 1.2f, share * size.z}, ToRoad);
        Casement(sketch, {share * size.x, 1.2f, -size.z / 2}, ToDriver);
    }
    sketch.Shade({0, 0}, Vec2{size.x, size.z} * 0.85f, 0.4f);
}

void Fence(Sketch& sketch, const Placement& at) {
    if (sketch.IsDistant()) {
        return;
    }
    // Both ends are taken from the ground, so the rails follow its slope. Only the near end gets a
    // post: where fences stand a span apart, the next one's post closes this one's rails.
    const Vec3 from = sketch.OnGround(0, -at.Span / 2);
    const Vec3 to = sketch.OnGround(0, at.Span / 2);
    Panel(sketch, from, {0.16f, 1.3f}, ToDriver, at.Colour);
    for (const float y : {0.5f, 1.0f}) {
        const Vec3 low = Axis::Up * y;
        const Vec3 high = Axis::Up * (y + 0.14f);
        sketch.Face({from + low, from + high, to + high, to + low}, ToRoad, at.Colour);
    }
}

void Farmhouse(Sketch& sketch, const Placement& at) {
    Walls(sketch, {8, 4, 12}, at.Colour, 3);
    // The roof starts 0.1 m below the top of the 4 m walls, which leaves no slit between them, and
    // overhangs them by 0.6 m at the sides and 0.3 m at the ends.
    sketch.Roof({0, 3.9f, 0}, {9.2f, 3.4f, 12.6f}, at.Variant % 2 == 0 ? Tiles : Slate, at.Colour);
    sketch.Box({1.2f, 5.5f, 3}, {0.9f, 2.6f, 0.9f}, Tiles);
}

void Barn(Sketch& sketch, const Placement& at) {
    Walls(sketch, {12, 6, 20}, at.Colour, 0);
    sketch.Roof({0, 5.9f, 0}, {13.4f, 4.6f, 20.6f}, Slate, at.Colour);
    // The pale panel is the door's frame. The two leaves, 2.1 m wide and centred 1.25 m out, cover
    // 0.2 to 2.3 m on each side, so 0.4 m of it shows between them, beside them and above. They
    // lie 6 cm further forward to be seen over it.
    Panel(sketch, {0, 0, -10}, {5.4f, 4.9f}, ToDriver, Chalk);
    for (const float x : {-1.25f, 1.25f}) {
        Panel(sketch, {x, 0, -10.06f}, {2.1f, 4.5f}, ToDriver, at.Colour.Shaded(0.75f));
    }
    // The roof is 20.6 m long and ends at -10.3, past the wall at -10. The loft window must be set
    // by the roof's end, or the gable would cover it.
    Panel(sketch, {0, 6.8f, -10.3f}, {1.4f, 1.4f}, ToDriver, Window);
}

void Silo(Sketch& sketch, const Placement& at) {
    const float h = at.Size;
    // Each entry is a radius, a height and a coat, from the bottom up. The wall begins 2 m down
    // for sloping ground, and the radius of 0 closes the dome at the full height.
    sketch.Turned({0, 0, 0},
                  {{2.8f, -2, Zinc},
                   {2.8f, h - 2.6f, Chalk},
                   {2.9f, h - 2.5f, at.Colour},
                   {2, h - 0.8f, at.Colour},
                   {0, h, at.Colour}},
                  {.Sides = 8, .Smooth = 0.6f});
}

void Haystack(Sketch& sketch, const Placement& /*at*/) {
    sketch.Turned({0, 0, 0}, {{1.3f, -0.4f, Straw.Shaded(0.85f)}, {1.25f, 1.2f, Straw}, {0, 2.4f, Straw.Shaded(1.1f)}},
                  {.Sides = sketch.ByDetail(7, 5, 4), .Smooth = 0.4f});
    sketch.Shade({0, 0}, Vec2{2}, 0.35f);
}

/// Sags from one support to the next, a span further on.
void Wire(Sketch& sketch, Vec3 from, float span, float thickness) {
    // The ground's rise over the span is added to the starting point, so the far end hangs as high
    // above its ground as the near one, and meets the wire of an equal support placed there.
    const Vec3 to = from + sketch.OnGround(0, span);
    // The sag grows with the span: over 50 m the middle hangs 1.1 m below the straight line. Two
    // straight strips make the curve.
    const Vec3 middle = (from + to) / 2.0f - Axis::Up * (span * 0.022f);
    const Vec3 down = Axis::Up * thickness;
    for (const Vec3& end : {from, to}) {
        sketch.Face({end, middle, middle - down, end - down}, ToRoad, Iron);
    }
}

void TelegraphPole(Sketch& sketch, const Placement& at) {
    constexpr float Height = 8.4f;
    sketch.Bar({0, -0.5f, 0}, {0, Height, 0}, 0.3f, Timber, 0.2f);
    Panel(sketch, {0, Height - 0.9f, -0.1f}, {2.6f, 0.18f}, ToDriver, Timber);
    Panel(sketch, {0, Height - 1.7f, -0.1f}, {1.8f, 0.16f}, ToDriver, Timber);
    if (!sketch.IsDistant()) {
        // The upper arm's top is at 7.5 + 0.18 = 7.68 m, just where the insulators begin. The
        // wires start at 7.9 m, near the insulators' tops at 7.92 m; moving the arm means moving
        // all three.
        for (const float x : {-1.15f, 1.15f}) {
            Panel(sketch, {x, Height - 0.72f, -0.1f}, {0.13f, 0.24f}, ToDriver, Chalk);
            Wire(sketch, {x, Height - 0.5f, 0}, at.Span, 0.06f);
        }
    }
}

void PowerLine(Sketch& sketch, const Placement& at) {
    const float h = at.Size;
    for (const float side : {-1.0f, 1.0f}) {
        // A point on a leg, at a share of the height. The legs lean from 3.67 m off the middle at
        // the foot, 1 m under ground, to 0.27 m at the top. A sign of -1 gives the opposite leg,
        // which the braces run to.
        const auto leg = [&](float sign, float up) { return Vec3{sign * side * 3.4f * (1.08f - up), h * up - 1, 0}; };
        sketch.Bar(leg(1, 0), leg(1, 1), 0.55f, Zinc, 0.3f);
        // Each brace climbs a quarter of the height to the other leg. The pass for the other side
        // draws its mirror image, and the two make a cross.
        for (const float up : {0.0f, 0.25f, 0.5f}) {
            sketch.Bar(leg(1, up), leg(-1, up + 0.25f), 0.22f, Zinc);
        }
        for (const float up : {0.7f, 0.86f}) {
            // Higher arms are shorter: 6.4 m at 0.7 of the height, 5.12 m at 0.86. The wires hang
            // 0.4 m below their tips.
            const Vec3 tip{side * (12 - 8 * up), h * up, 0};
            sketch.Bar({0, h * up, 0}, tip, 0.59f, Zinc, 0.15f);
            Wire(sketch, tip - Axis::Up * 0.4f, at.Span, 0.13f);
        }
    }
}

void WaterTower(Sketch& sketch, const Placement& at) {
    const float h = at.Size;
    for (const Vec2& corner : {Vec2{-1, -1}, Vec2{1, -1}, Vec2{1, 1}, Vec2{-1, 1}}) {
        sketch.Bar({corner.x * 3, -1, corner.y * 3}, {corner.x * 2, h - 6, corner.y * 2}, 0.35f, Timber);
        // Swapping the coordinates and negating one turns the corner by 90 degrees, so each brace
        // climbs to the neighbouring leg: from (-1, -1) to (-1, 1). The four corners thus brace
        // each side once.
        sketch.Bar({corner.x * 2.9f, 0.5f, corner.y * 2.9f}, {corner.y * 2.1f, h - 7, -corner.x * 2.1f}, 0.14f, Timber);
    }
    sketch.Turned(
        {0, h - 6, 0},
        {{0, 0, Iron}, {3.3f, 0.01f, at.Colour}, {3.3f, 4.3f, at.Colour}, {3.7f, 4.3f, SignalRed}, {0, 6, SignalRed}},
        {.Sides = 10, .Smooth = 0.3f});
}

/// A lit board on a mast, to be read from far down the road.
void MastSign(Sketch& sketch, Vec3 base, float height, Color colour) {
    sketch.Bar(base, base + Axis::Up * height, 0.4f, Zinc);
    const Vec3 board = base + Axis::Up * height;
    sketch.Box(board, {4.2f, 3, 0.5f}, {colour, 0.9f});
    // The box is 0.5 m deep, so its front is at -0.25; the triangle is drawn 7 cm before it.
    sketch.Face({board + Vec3{-1.5f, 2.4f, -0.32f}, board + Vec3{1.5f, 2.4f, -0.32f}, board + Vec3{0, 0.5f, -0.32f}},
                ToDriver, Lit);
    sketch.Box(board - Axis::Up * 1.6f, {3.2f, 1.1f, 0.45f}, Lit);
}

void Forecourt(Sketch& sketch, Vec2 half) {
    constexpr float Y = 0.12f;
    // One flat sheet just above the prop's origin. It doesn't follow the ground, so it needs a
    // level site.
    sketch.Face({{-half.x, Y, -half.y}, {half.x, Y, -half.y}, {half.x, Y, half.y}, {-half.x, Y, half.y}}, Axis::Up,
                Concrete.Shaded(0.8f));
}

void FillingStation(Sketch& sketch, const Placement& at) {
    Forecourt(sketch, {13, 26});
    sketch.Box({-4, 5.2f, 0}, {11, 0.5f, 22}, Lit);
    sketch.Box({-4, 5.7f, 0}, {11.6f, 0.9f, 22.6f}, {at.Colour, 0.8f});
    for (const float z : {-7.0f, 0.0f, 7.0f}) {
        sketch.Bar({-4, 0, z + 1.2f}, {-4, 5.2f, z + 1.2f}, 0.45f, Chalk);
        sketch.Box({-4, 0, z}, {0.9f, 1.9f, 1.1f}, at.Colour);
        Panel(sketch, {-4, 1.1f, z - 0.55f}, {0.6f, 0.55f}, ToDriver, Lit);
    }
    sketch.Box({8, 0, 3}, {8, 4, 16}, Chalk);
    sketch.Box({8, 4, 3}, {8.6f, 0.6f, 16.6f}, at.Colour);
    // The shop's box is centred at x = 8, z = 3 and measures 8 by 16 m, which puts its fronts at x
    // = 4 and z = -5. Both windows must move with it.
    Panel(sketch, {4, 0.8f, 3}, {13, 2.2f}, ToRoad, Window);
    Panel(sketch, {8, 0.8f, -5}, {5.5f, 2.2f}, ToDriver, Window);
    MastSign(sketch, {-10, 0, -24}, 10, at.Colour);
    sketch.Light({-5, 0}, {16, 24}, 1);
}

void Motel(Sketch& sketch, const Placement& at) {
    Forecourt(sketch, {13, 22});
    Walls(sketch, {8, 3.4f, 34}, Color::Hex(0xf0dcb8), 0);
    // Shifted towards the road, the roof reaches from x = -6.55 to 4.95. It covers the wall at -4
    // and the porch posts at -6.2, which end at its base of 3.3 m.
    sketch.Roof({-0.8f, 3.3f, 0}, {11.5f, 1.8f, 35}, Tiles, at.Colour);
    Panel(sketch, {0, 1, -17}, {4.5f, 1.5f}, ToDriver, Window);
    // Seven rooms, 4.7 m apart, with their middles from -14.1 to 14.1. Door and window take -1.55
    // to 1.6 m of each, and the last post, at 16.1, still stands before the 17 m end of the wall.
    for (int room = -3; room <= 3; ++room) {
        const float z = float(room) * 4.7f;
        Panel(sketch, {-4, 0.1f, z - 1}, {1.1f, 2.2f}, ToRoad, at.Colour);
        Panel(sketch, {-4, 1.1f, z + 0.8f}, {1.6f, 1.2f}, ToRoad, Window);
        sketch.Bar({-6.2f, 0, z + 2}, {-6.2f, 3.3f, z + 2}, 0.14f, Chalk);
    }
    MastSign(sketch, {-11, 0, -20}, 8, at.Colour);
    sketch.Light({-7, 0}, {9, 22}, 0.8f);
}

void OilPump(Sketch& sketch, const Placement& at) {
    // One throw raises the head and lowers the tail alike, so the beam still passes within 0.1 m
    // of the frame's top at 6 m, wherever it has stopped.
    const float nod = sketch.Dice(0, -0.9f, 0.9f);
    const Vec3 head{-4.2f, 6 + nod, 0};
    const Vec3 tail{3.4f, 6 - nod, 0};
    sketch.Box({0, -1, 0}, {9, 1.4f, 2.4f}, Concrete);
    for (const float x : {-1.5f, 1.5f}) {
        sketch.Bar({x, 0, 0}, {0, 6, 0}, 0.4f, Iron);
    }
    sketch.Bar(head, tail, 0.65f, at.Colour);
    sketch.Box(head - Axis::Up * 1.3f, {1, 2.4f, 0.7f}, at.Colour);
    sketch.Bar(head, {head.x, 0, 0}, 0.14f, Iron);
    sketch.Bar(tail, {3, 1.5f, 0}, 0.3f, Iron);
    sketch.Box({3, 0.4f, 0}, {2, 1.9f, 1.2f}, SignalRed);
}

void SailingBoat(Sketch& sketch, const Placement& at) {
    // The radii are stretched by 3.8 and 1.2, for a hull about 7.6 m long and 2.4 m broad. It lies
    // across the driver's view, and so do the sails.
    sketch.Turned({0, 0, 0}, {{0.7f, -0.2f, at.Colour}, {1, 0.9f, at.Colour}, {0, 1, Timber}},
                  {.Sides = 6, .Stretch = {3.8f, 1.2f}});
    sketch.Face({{0.3f, 1.4f, 0}, {0.3f, 9.5f, 0}, {3.6f, 1.4f, 0}}, ToDriver, Chalk);
    sketch.Face({{0, 1.4f, 0}, {0, 8.2f, 0}, {-2.8f, 1.2f, 0}}, ToDriver, at.Colour);
}

// The functions share one signature, so that a table can hold them. Entries that stop early, and
// the sailing boat with its named fields, leave the rest at the defaults.
constexpr Prop Shelf[] = {{"fence", Fence},
                          {"farmhouse", Farmhouse, eSolid, {9, 11}},
                          {"barn", Barn, eSolid, {11, 16}},
                          {"silo", Silo, eSolid, {5, 5}},
                          {"haystack", Haystack},
                          {"pole", TelegraphPole},
                          {"powerline", PowerLine, eSolid, {6, 6}},
                          {"watertower", WaterTower, eSolid, {5, 5}},
                          {"station", FillingStation, eSolid, {15, 30}},
                          {"motel", Motel, eSolid, {15, 26}},
                          {"oilpump", OilPump, eSolid, {6, 4}},
                          {.Name = "sailboat", .Draw = SailingBoat, .Floats = true}};

} // namespace

// The table has static storage, so the span stays valid for the whole run.
std::span<const Prop> CountryProps() { return Shelf; }

} // namespace vx::Scenery
