// What tells one quarter of the city from another, and what lies in its harbour. Sizes are heights.
#include "content/roads/props/Prop.h"

#include <array>

namespace vx::Scenery {
namespace {

constexpr std::array<uint32_t, 6> Brights{0xe04434, 0x2474d0, 0xf0b020, 0x20a078, 0xe8e4dc, 0xf07428};

// The cast drops the fraction, so a throw of 5.7 picks the last of the six. The index holds only
// as long as a throw stays below its upper bound. Equal numbers n are meant for equal colours.
Color Bright(const Sketch& s, int n) { return Color::Hex(Brights[size_t(s.Dice(n, 0, Brights.size()))]); }

void BigWheel(Sketch& s, const Placement& at) {
    constexpr int Cabins = 16;
    const float radius = at.Size * 0.45f;
    // Set so that the rim's top is at the full height: a Size of 60 gives a radius of 27, a hub at
    // 33 and a lowest point at 6 m, which leaves room for the cabin hanging there.
    const Vec3 hub{0, at.Size - radius, 0};
    const auto rim = [&](int n) {
        const float angle = 2 * Pi * float(n) / Cabins;
        return hub + Vec3{std::cos(angle), std::sin(angle), 0} * radius;
    };
    s.Turn(20);
    for (const float side : {-0.5f, 0.5f}) {
        s.Bar({side * radius, -1, -3}, hub, 1.4f, {Chalk, 0.4f});
    }
    for (int i = 0; i < Cabins; ++i) {
        // For the last cabin, rim(i + 1) is a full turn and falls on rim(0), which closes the
        // ring.
        s.Bar(rim(i), rim(i + 1), 0.58f, {0xff70c0, 1});
        s.Bar(hub, rim(i), 0.35f, {0xc0f0ff, 0.9f});
        s.Box(rim(i) - Axis::Up * 2.8f, {2.4f, 2.4f, 2.4f}, {Brights[size_t(i) % Brights.size()], 0.8f});
    }
}

void Needle(Sketch& s, const Placement& at) {
    const float h = at.Size;
    const Coat shaft{Chalk, 0.3f}, glass{0x48b8f0, 1};
    // Heights are shares of the size, but the radii are fixed: a taller needle is slimmer, and its
    // deck stays 28 m across.
    s.Turned({0, 0, 0},
             {{9, 0, shaft},
              {4.5f, h * 0.15f, shaft},
              {2.8f, h * 0.62f, shaft},
              {13, h * 0.67f, shaft},
              {14, h * 0.68f, glass},
              {13, h * 0.71f, glass},
              {10, h * 0.72f, shaft},
              {2, h * 0.76f, shaft},
              {0, h, {SignalRed, 1}}},
             {.Sides = 10, .Smooth = 0.5f});
}

void ClockTower(Sketch& s, const Placement& at) {
    constexpr float Side = 7;
    // Where the shaft ends and the wider clock block begins. For a Size of 80 that is 49.6 m; the
    // block adds 7 and the roof 24, so the tip is at 80.6.
    const float dial = at.Size * 0.62f;
    s.Box({0, 0, 0}, {Side, dial, Side}, {at.Colour, 0.25f});
    s.Box({0, dial, 0}, {Side + 1, Side, Side + 1}, {Math::Lerp(at.Colour, Chalk, 0.4f), 0.3f});
    s.Turned({0, dial + Side, 0}, {{Side * 0.9f, 0, 0x3c9c88}, {2, 5, 0x58b8a0}, {0, at.Size * 0.3f, 0x58b8a0}},
             {.Sides = 4});
    for (const Vec3& facing : {ToRoad, ToDriver}) {
        // The block's wall is 4 m from the middle, and this point 4.4. The dial is drawn 0.2 m
        // further in, between the wall and the hands, which start here.
        const Vec3 centre = facing * (Side / 2 + 0.9f) + Axis::Up * (dial + Side / 2);
        s.Picture(centre - facing * 0.2f - Axis::Up * 2.7f, {5.4f, 5.4f}, facing, {}, {LampWhite, 1}, true);
        s.Bar(centre, centre + Axis::Up * 2.2f, 0.3f, Iron);
        s.Bar(centre, centre + glm::cross(facing, Axis::Up) * 1.4f - Axis::Up * 0.6f, 0.35f, Iron);
        // Windows are 4 m tall, so the last must start below dial - 4 to stay clear of the clock
        // block: with a dial of 49.6, they start at 5, 12 and so on up to 40.
        for (float y = 5; y < dial - 4; y += 7) {
            s.Picture(facing * (Side / 2 + 0.15f) + Axis::Up * y, {1.4f, 4}, facing, {}, 0x2c4058);
        }
    }
}

void Stadium(Sketch& s, const Placement& at) {
    const float h = at.Size;
    const Coat band{at.Colour, 0.9f}, roof{Chalk, 0.4f};
    s.Turned({0, 0, 0},
             {{36, 0, Iron},
              {38, h * 0.3f, Concrete},
              {38.5f, h * 0.32f, band},
              {43, h * 0.7f, band},
              {46, h * 0.72f, roof},
              {38, h, roof}},
             {.Sides = 16, .Stretch = {1, 1.4f}});
    // The masts stand just outside the bowl, which at its widest reaches 46 m to the side and 46 *
    // 1.4 = 64.4 along. Widening it would swallow them.
    for (const float z : {-48.0f, 48.0f}) {
        for (const float x : {-34.0f, 34.0f}) {
            s.Bar({x, 0, z}, {x, h * 1.7f, z}, 1, Zinc);
            s.Box({x, h * 1.7f, z}, {7, 4, 1}, {Colors::White, 1});
        }
    }
}

void Containers(Sketch& s, Vec3 base, int columns, int salt) {
    for (int column = 0; column < columns; ++column) {
        // The throw is repeated at each test, so a stack's height relies on the same number giving
        // the same result. Truncated, it is 1 to 3 boxes.
        for (int level = 0; level < int(s.Dice(salt + column, 1, 4)); ++level) {
            // Columns are centred on the base, 2.7 m apart for boxes of 2.5. The colour's number
            // differs for each box, as a level stays below 4, and starts 9 on to keep clear of the
            // heights' numbers.
            s.Box(base + Vec3{2.7f * (float(column) - float(columns - 1) / 2), 2.6f * float(level), 0},
                  {2.5f, 2.6f, 12}, {Bright(s, salt + 9 + column * 4 + level), 0.15f});
        }
    }
}

void Crane(Sketch& s, const Placement& at) {
    const float h = at.Size;
    const Coat steel{at.Colour, 0.35f};
    const Vec3 peak{0, h, 0};
    for (const float x : {-7.0f, 7.0f}) {
        for (const float z : {-5.0f, 5.0f}) {
            s.Bar({x, -1, z}, {x, h * 0.62f, z * 0.3f}, 1.2f, steel);
        }
        s.Bar({x, h * 0.62f, 0}, peak, 0.9f, steel);
        // The stays meet the boom at x = -28.4 and 16.4. It spans -32 to 18, so a change to its
        // length or middle must keep both points on it.
        s.Bar({x * 3.2f - 6, h * 0.66f, 0}, peak, 0.4f, Chalk);
    }
    s.Bar({-7, h * 0.2f, -4}, {7, h * 0.55f, -2}, 0.8f, steel);
    s.Box({-7, h * 0.62f, 0}, {50, 1.8f, 3.4f}, steel);
    s.Box({11, h * 0.62f + 1.8f, 0}, {8, 4, 5}, {Chalk, 0.5f});
}

/// Piers with lights on them, out along the sea wall at the end of a piece. They hide in the ground beside dry land.
void SeaWall(Sketch& s, const Placement&) {
    for (int pier = 0; pier < 12; ++pier) {
        const float x = 19 * float(pier);
        s.Box({x, -16, 0}, {4, 15.8f, 4}, Concrete.Shaded(1.2f));
        s.Picture({x, -4, -2.3f}, {1.4f, 1.4f}, ToDriver, {}, {LampWhite, 1});
    }
}

void Hull(Sketch& s, Vec3 size, Color colour) {
    // The widest radius is 1, so half the size as stretch gives the full width and length. The
    // last entry, at the same height as the rim, closes the hull with a flat deck.
    s.Turned({0, -0.3f, 0}, {{0.82f, 0, colour.Shaded(0.7f)}, {1, size.y, colour}, {0, size.y, Concrete}},
             {.Sides = 10, .Stretch = {size.x / 2, size.z / 2}});
}

void Ship(Sketch& s, const Placement& at) {
    s.Turn(s.Dice(0, 55, 125));
    Hull(s, {20, 8, 120}, at.Colour);
    // The deck is at 7.7 m. What stands on it starts at 7, inside the hull, so that no gap shows.
    s.Box({0, 7, -36}, {13, 15, 10}, {Chalk, 0.5f});
    s.Box({0, 22, -37}, {4, 5, 4}, SignalRed);
    for (int row = 0; row < 5; ++row) {
        // Rows are 12 m long and 13 apart. Heights use the numbers 1 to 5 and colours 9 to 13,
        // apart from the 0 that turned the ship.
        s.Box({0, 7, float(row) * 13 - 20}, {13, s.Dice(row + 1, 4, 10), 12}, {Bright(s, row + 9), 0.25f});
    }
}

void Yacht(Sketch& s, const Placement& at) {
    const float h = at.Size;
    s.Turn(s.Dice(0, 50, 130));
    Hull(s, {h * 0.24f, 1.4f, h * 0.9f}, Chalk);
    // Each sail is drawn once for either side, since the yacht may show both. The colour's number
    // is the same in both passes, so the sides match.
    for (const Vec3& facing : {Axis::Right, -Axis::Right}) {
        s.Face({{0, 2, 0}, {0, h, 0}, {0, 2, -h * 0.42f}}, facing, {Chalk, 0.35f});
        s.Face({{0, 1.4f, 0.3f}, {0, h * 0.85f, 0.2f}, {0, 1.4f, h * 0.42f}}, facing, {Bright(s, 1), 0.35f});
    }
}

constexpr Prop Shelf[] = {
    {"bigwheel", BigWheel, eSolid, {36, 24}},
    {"needle", Needle, eSolid, {26, 26}},
    {"clocktower", ClockTower, eSolid, {9, 9}},
    {"stadium", Stadium, eSolid, {58, 78}},
    {"containers",
     [](Sketch& s, const Placement&) { Containers(s, Vec3{0}, s.IsDistant() ? 2 : 3, 0); },
     eSolid,
     {9, 13}},
    {"crane", Crane, eSolid, {14, 16}},
    {"seawall", SeaWall},
    {"ship", Ship, eSolid, {70, 50}, nullptr, true},
    {"yacht", Yacht, eSolid, {12, 12}, nullptr, true},
};

} // namespace

std::span<const Prop> LandmarkProps() { return Shelf; }

} // namespace vx::Scenery
