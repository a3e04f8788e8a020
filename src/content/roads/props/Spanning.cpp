// What reaches over the road. These stand on the centre line.
#include "content/roads/props/Prop.h"
#include "toolkit/pictures/Prints.h"

namespace vx::Scenery {
namespace {

void Gantry(Sketch& s, const Placement& at) {
    constexpr float Reach = 8.4f, Low = 7.4f, High = 8.6f;
    constexpr int Braces = 12;
    for (const float x : {-Reach, Reach}) {
        s.Bar({x, 0, 0}, {x, High + 0.2f, 0}, 0.45f, Zinc);
    }
    // The legs stay on the solid layer. All that follows, the signs included, goes to the overhead
    // one.
    s.Use(eOverhead);
    for (const float y : {Low, High}) {
        s.Bar({-Reach, y, 0}, {Reach, y, 0}, 0.2f, Zinc);
    }
    for (int i = 0; i < Braces; ++i) {
        const auto joint = [](int n) {
            // Even joints lie on the lower beam and odd ones on the upper, 1.4 m apart: joint 0 is
            // at -8.4 and joint 1 at -7. An even number of braces brings the zigzag back down at
            // the far leg.
            return Vec3{Reach * (2.0f * float(n) / Braces - 1), n % 2 == 0 ? Low : High, 0};
        };
        s.Bar(joint(i), joint(i + 1), 0.1f, Zinc);
    }
    for (const int side : {0, 1}) {
        s.Picture({side == 0 ? -3.3f : 3.3f, 6.8f, -0.4f}, {5.4f, 2.7f}, ToDriver, Prints::Direction(at.Variant + side),
                  {Colors::White, 0.7f});
    }
}

/// Another road, on piers. Its size is how far it reaches to each side.
void Overpass(Sketch& s, const Placement& at) {
    constexpr float Under = 7, Width = 11, PierSpacing = 19;
    // At least 60 m to each side, which is also the half width that the shelf keeps clear.
    const float reach = std::max(at.Size, 60.0f);
    // At the least reach the piers stand 10, 29 and 48 m out on both sides, which leaves the road
    // between them open.
    for (float x = 10; x < reach; x += PierSpacing) {
        for (const float side : {-1.0f, 1.0f}) {
            // Starts 2 m below ground and is that much taller, so its top still meets the
            // underside of the deck.
            s.Box({x * side, -2, 0}, {1.4f, Under + 2, Width - 3}, Concrete);
        }
    }
    // Laid before the change of layer, because the shadow belongs to the ground.
    s.Shade({0, 0}, {40, Width}, 0.45f);
    s.Use(eOverhead);
    s.Box({0, Under, 0}, {2 * reach, 0.9f, Width - 1.5f}, Concrete.Shaded(0.75f));
    s.Box({0, Under + 0.9f, 0}, {2 * reach, 1.3f, Width}, Concrete);
    // A little longer and wider than the parapet, so the stripe stands out from its faces instead
    // of flickering within them.
    s.Box({0, Under + 1.2f, 0}, {2 * reach + 0.2f, 0.35f, Width + 0.3f}, {at.Colour, 0.8f});
    s.Picture({3.3f, Under - 0.2f, -Width / 2 - 0.5f}, {5, 2.5f}, ToDriver, Prints::Direction(at.Variant),
              {Colors::White, 0.7f});
}

/// A covered walk between two stair towers.
void Footbridge(Sketch& s, const Placement& at) {
    constexpr float Reach = 10.6f, Floor = 6.8f, Roof = 9.6f;
    constexpr int Braces = 10;
    for (const float x : {-Reach, Reach}) {
        s.Box({x, 0, 0}, {3, Roof + 1.2f, 3.6f}, at.Colour);
        // Just in front of the tower's face, which is at -1.8.
        s.Picture({x, 1, -1.9f}, {1, Roof - 1}, ToDriver, {}, {0x9cd8f0, 0.9f});
    }
    s.Use(eOverhead);
    s.Box({0, Floor, 0}, {2 * Reach, 0.55f, 3}, Chalk);
    s.Box({0, Roof, 0}, {2 * Reach, 0.3f, 3.2f}, Chalk);
    for (int i = 0; i < Braces; ++i) {
        const auto joint = [](int n) {
            return Vec3{Reach * (2.0f * float(n) / Braces - 1), n % 2 == 0 ? Floor + 0.5f : Roof, -1.3f};
        };
        s.Bar(joint(i), joint(i + 1), 0.2f, {at.Colour, 0.7f});
    }
    // Hangs before the braces at -1.3, which would otherwise cut through it.
    s.Picture({0, Floor + 0.1f, -1.8f}, {6, 3}, ToDriver, Prints::Poster(at.Variant), {Colors::White, 0.9f});
}

/// The roadway of a bridge, with a walk on each side.
void Deck(Sketch& s, const Placement& at) {
    constexpr float Edge = Land::DeckHalfWidth;
    const float half = at.Span / 2;
    s.Run({{-Edge, 0.05f}, {-7.4f, 0.05f}}, -half, half, at.Colour);
    s.Run({{7.4f, 0.05f}, {Edge, 0.05f}}, -half, half, at.Colour);
}

/// An A-shaped pylon as high as its size, with fans of stays down to the deck.
void Pylon(Sketch& s, const Placement& at) {
    constexpr int Stays = 9;
    constexpr float Foot = 15, Depth = -16, Head = 2.2f, StaySpacing = 14.5f;
    const auto leg = [&](float side, float y) {
        // The leg's place at height y, on a straight line from 15 m out at the foot to 2.2 m at
        // the top. With a size of 84, a height of 34 is halfway and lies 8.6 m out. Stays and
        // crossbeams use it too, so they meet the leg at any size.
        return Vec3{side * glm::mix(Foot, Head, (y - Depth) / (at.Size - Depth)), y, 0};
    };
    const Coat paint{at.Colour, 0.65f};
    for (const float side : {-1.0f, 1.0f}) {
        s.Bar(leg(side, Depth), leg(side, at.Size), 3.6f, paint, 2);
        s.Box(leg(side, at.Size), {0.8f, 1.2f, 0.8f}, {SignalRed, 1});
        for (int stay = 1; stay <= Stays; ++stay) {
            // The further a stay lands from the pylon, the higher it is fixed: the first at about
            // 0.61 of the height, the ninth at 0.98. They land up to 130.5 m away in both
            // directions, so the deck has to be that long.
            const Vec3 top = leg(side, at.Size * (0.56f + 0.42f * float(stay) / Stays));
            for (const float way : {-1.0f, 1.0f}) {
                // Stays grow thicker with distance, or they would be too thin to see.
                s.Bar({side * 9.8f, 0, way * StaySpacing * float(stay)}, top, s.ByDetail(0.16f, 0.26f, 0.4f),
                      {0xe4f4ff, 0.75f});
            }
        }
    }
    for (const float share : {0.32f, 0.62f, 0.93f}) {
        s.Bar(leg(-1, at.Size * share), leg(1, at.Size * share), 2, paint);
    }
}

constexpr Prop Shelf[] = {
    {"gantry", Gantry, eSolid | eOverhead},
    {"overpass", Overpass, eSolid | eOverhead, {60, 12}},
    {"footbridge", Footbridge, eSolid | eOverhead},
    {"deck", Deck},
    {"pylon", Pylon},
};

} // namespace

std::span<const Prop> SpanningProps() { return Shelf; }

} // namespace vx::Scenery
