// The buildings of a town. A house stands with its front on its place and fills its span; a tower stands round it.
#include "content/roads/props/Prop.h"
#include "toolkit/pictures/Facades.h"
#include "toolkit/pictures/Prints.h"

#include <array>

namespace vx::Scenery {
namespace {

using Facades::Style;

// Bays and floors are nominal sizes: a wall is cut into a whole number of them, so 10 m make three
// bays of 3.33 m.
constexpr float BayWidth = 3.1f;
constexpr float FloorHeight = 3.3f;
constexpr float ShopHeight = 4.4f;
constexpr float ShopWidth = 9; // About; a front divides evenly into shops, none narrower than 6.75 m.
/// The length of street that a title covers. It is shorter than any shop, so that each shop stands on a lot of its own.
constexpr float TitleLot = 6;
constexpr float HouseDepth = 15;
constexpr float PodiumReach = 45; // Metres from the centre line.
constexpr Color Slate = Color::Hex(0x545a68);
constexpr std::array<uint32_t, 6> Awnings{0xe03c34, 0x188c6c, 0xf0a818, 0x2468c8, 0xd84888, 0xf06c28};
constexpr std::array<uint32_t, 5> Crowns{0x60e0ff, 0xff68b8, 0xffd078, 0x9c88ff, 0xe8f4ff};

// The throw is cut to an index, so 4.7 picks entry 4. Nothing clamps it, which means that Dice has
// to stay below N.
template <class T, size_t N> T Pick(const Sketch& s, int n, const std::array<T, N>& choices) {
    return choices[size_t(s.Dice(n, 0, N))];
}

// Gives at least one floor, even if the height is zero or negative, as it can be once the shops
// are taken off a low house. 11.6 m become four floors, 13.2 m.
float WholeFloors(float height) { return std::max(std::round(height / FloorHeight), 1.0f) * FloorHeight; }

// The caller must have chosen eFacade, since this only places the picture. A wall too wide for
// Facades::Bays keeps that many bays and stretches them.
void Wall(Sketch& s, Vec3 base, Vec2 size, Vec3 facing, Style style, Color colour) {
    const int bays = std::clamp(Math::RoundToInt(size.x / BayWidth), 1, Facades::Bays);
    const int floors = std::max(Math::RoundToInt(size.y / FloorHeight), 1);
    // The base serves as the number of the throw, so walls in different places tend to start at
    // different windows. The unequal weights tell a move along x from one along z.
    const auto shift = int(s.Dice(int(base.y + 7 * base.x + 13 * base.z), 0.0f, 256.0f));
    s.Picture(base, size, facing, Facades::Windows(style, bays, floors, shift), colour);
}

/// The three walls that can be seen from the road, on the middle of their base.
void Storeys(Sketch& s, Vec3 base, Vec3 size, Style style, Color colour) {
    // The size is depth along x, height, and width along z. No top is drawn, so the caller has to
    // cover it with a cornice or a roof. It ends on eSolid, and callers go on with boxes without a
    // Use of their own.
    s.Use(eFacade);
    Wall(s, base + ToRoad * (size.x / 2), {size.z, size.y}, ToRoad, style, colour);
    for (const Vec3& facing : {ToDriver, -ToDriver}) {
        Wall(s, base + facing * (size.z / 2), {size.x, size.y}, facing, style, colour);
    }
    s.Use(eSolid);
}

/// A band round a building, with the underside that shows from the street.
void Cornice(Sketch& s, Vec3 base, Vec3 size, Coat coat) {
    if (s.IsDistant()) {
        // Far away, two flat pictures replace the box; its top, back and underside are dropped.
        s.Picture(base + ToDriver * (size.z / 2), {size.x, size.y}, ToDriver, {}, coat);
        s.Picture(base + ToRoad * (size.x / 2), {size.z, size.y}, ToRoad, {}, coat);
    } else {
        s.Box(base, size, coat);
    }
}

void Awning(Sketch& s, float x, float z, float width, Color colour) {
    // An odd number puts the awning's own colour on both outer stripes, and the single stripe seen
    // from afar keeps that colour too.
    const int stripes = s.IsClose() ? 5 : 1;
    const float step = width / float(stripes);
    for (int i = 0; i < stripes; ++i) {
        const float from = z - width / 2 + step * float(i);
        // The x given is that of the wall. The cloth hangs 1.5 m towards the road, with an upright
        // edge from 2.35 to 2.6 m, and then rises to 3.1 at the wall.
        s.Run({{x - 1.5f, 2.35f}, {x - 1.5f, 2.6f}, {x, 3.1f}}, from, from + step,
              {i % 2 == 0 ? colour : Chalk, 0.35f});
    }
    const float end = z - width / 2;
    s.Face({{x - 1.5f, 2.35f, end}, {x - 1.5f, 2.6f, end}, {x, 3.1f, end}, {x, 2.35f, end}}, ToDriver, {colour, 0.35f});
}

// A front of 20 m gives round(20 / 9) = 2 shops of 10 m, with their middles at -5 and 5. The kind
// changes back and forth in the loop, because titles are prints and awnings are solid, and it is
// eSolid again on return.
void ShopFronts(Sketch& s, float front, float width) {
    const int count = std::max(Math::RoundToInt(width / ShopWidth), 1);
    const float step = width / float(count);
    const auto titleAt = [&](float z) { return Prints::Shop(PrintAlong(s.At(), z, TitleLot)); };
    const Coat lit{Colors::White, 0.85f};
    for (int i = 0; i < count; ++i) {
        const float z = step * (float(i) + 0.5f) - width / 2;
        s.Use(ePrint);
        s.Picture({front - 0.15f, 0.16f, z}, {step - 0.9f, ShopHeight - 0.3f}, ToRoad, titleAt(z), lit);
        s.Use(eSolid);
        // Numbers from 30 and 40 up keep these throws apart from 0 to 9, which the buildings below
        // use for themselves.
        if (!s.IsDistant() && s.Dice(30 + i) < 0.55f) {
            Awning(s, front - 0.15f, z, step - 1.4f, Color::Hex(Pick(s, 40 + i, Awnings)));
        }
        s.Light({front - 1, z}, {4.5f, step * 0.6f}, 0.5f);
    }
    s.Use(ePrint);
    // The corner shop: its side shows the title of its front.
    s.Picture({front + 4.4f, 0.16f, -width / 2 - 0.15f}, {8, ShopHeight - 0.3f}, ToDriver,
              titleAt(step / 2 - width / 2), lit);
    s.Use(eSolid);
}

/// A poster, a water tank or a stair head.
void RoofTop(Sketch& s, Vec3 corner, Color colour) {
    // One throw decides: below 0.3 a poster, below 0.55 a tank, otherwise a stair head. From afar
    // the poster alone remains, as it is large enough to shape the roof line.
    const float luck = s.Dice(8);
    if (luck < 0.3f) {
        s.Box(corner + Vec3{6, 0, 1.6f}, {10.6f, 6.4f, 0.4f}, Iron);
        s.Use(ePrint);
        s.Picture(corner + Vec3{6, 1.1f, 1.1f}, {10, 5}, ToDriver, Prints::Poster(int(s.Dice(9, 0, 8))),
                  {Colors::White, 0.9f});
        s.Use(eSolid);
    } else if (luck < 0.55f && !s.IsDistant()) {
        s.Turned(corner + Vec3{3.5f, 0, 3.5f},
                 {{1.1f, 0, Iron}, {1.7f, 1.8f, Timber}, {1.7f, 4.4f, Timber}, {0, 5.6f, Slate}}, {});
    } else if (!s.IsDistant()) {
        s.Box(corner + Vec3{5, 0, 4}, {5, 3, 4}, colour.Shaded(0.85f));
    }
}

/// Shops below, and flats or offices above. The variant is the style of its walls.
void House(Sketch& s, const Placement& at) {
    const auto style = Style(at.Variant % Facades::eStyleCount);
    // The house is half a metre narrower than its span. Its cornice, at 0.45 m wider than the
    // walls, therefore still fits in the span and misses the neighbour's. A size of 16 gives 13.2
    // m of upper floors and a top at 17.6.
    const float front = s.Dice(0, 0, 1.6f), width = at.Span - 0.5f, upper = WholeFloors(at.Size - ShopHeight);
    const float top = ShopHeight + upper;
    const Vec3 middle{front + HouseDepth / 2, 0, 0};
    const Color trim = Math::Lerp(at.Colour, Chalk, 0.7f);
    s.Box(middle, {HouseDepth, ShopHeight, width}, at.Colour.Shaded(0.62f));
    Storeys(s, middle + Axis::Up * ShopHeight, {HouseDepth, upper, width}, style, at.Colour);
    Cornice(s, middle + Axis::Up * top, {HouseDepth + 1, 0.9f, width + 0.45f}, trim);
    if (!s.IsDistant()) {
        s.Box(middle + Axis::Up * ShopHeight, {HouseDepth + 0.6f, 0.35f, width + 0.4f}, trim);
        // The oriel leaves out the lowest and the highest upper floor, so it needs more than two
        // of them to have any height. With 13.2 m of floors it runs from 7.7 to 14.3 m, and it
        // stands 1.2 m out from the front.
        if (style <= Facades::eBalconies && upper > 2 * FloorHeight && s.Dice(1) < 0.6f) {
            const Vec3 oriel{front - 0.1f, ShopHeight + FloorHeight, width * 0.15f};
            Storeys(s, oriel, {2.2f, upper - 2 * FloorHeight, 2 * BayWidth}, style, trim);
            s.Box(oriel - Axis::Up * 0.4f, {2.4f, 0.4f, 2 * BayWidth + 0.2f}, at.Colour.Shaded(0.7f));
        }
    }
    ShopFronts(s, front, width);
    RoofTop(s, {front, top + 0.9f, -width / 2}, at.Colour);
    // The sign reaches from 5.2 to 12 m. The condition asks for three upper floors, whose top is
    // at 14.3; with two, at 11 m, the sign would stick out over the roof. It comes after the solid
    // parts, since the kind is left at ePrint.
    if (s.Dice(2) < 0.6f && upper > 2.5f * FloorHeight) {
        s.Use(ePrint);
        s.Picture({front - 0.85f, 5.2f, 1.5f - width / 2}, {1.7f, 6.8f}, ToDriver,
                  Prints::Neon(PrintAlong(at, 1.5f - width / 2, TitleLot)), {Colors::White, 1});
    }
    s.Shade({front, 0}, {3.5f, width * 0.7f}, 0.35f);
}

/// A narrow house of the old town, with its gable to the street.
void Gabled(Sketch& s, const Placement& at) {
    const float width = at.Span - 0.3f, upper = WholeFloors(at.Size - ShopHeight), front = s.Dice(0, 0, 0.9f);
    // The ridge rises 0.45 of the width: 3.6 m on a house 8 m wide, a slope of about 42 degrees.
    const float top = ShopHeight + upper, ridge = top + width * 0.45f, back = front + HouseDepth;
    const Vec3 middle{front + HouseDepth / 2, 0, 0};
    const Color tiles = s.Dice(1) < 0.7f ? Color::Hex(0xc05838) : Slate;
    s.Box(middle, {HouseDepth, ShopHeight, width}, at.Colour.Shaded(0.7f));
    Storeys(s, middle + Axis::Up * ShopHeight, {HouseDepth, upper, width}, Style(at.Variant % 2), at.Colour);
    // Storeys stops at the eaves, so this triangle fills the gable up to the ridge.
    s.Face({{front, top, -width / 2}, {front, ridge, 0}, {front, top, width / 2}}, ToRoad, at.Colour.Shaded(0.92f));
    for (const float z : {-width / 2, width / 2}) {
        s.Face({{front, top, z}, {front, ridge, 0}, {back, ridge, 0}, {back, top, z}}, Axis::Up, tiles);
        if (!s.IsDistant()) {
            s.Bar({front - 0.15f, top, z}, {front - 0.15f, ridge, 0}, 0.45f, {Chalk, 0.3f});
        }
    }
    if (s.IsClose()) {
        // The chimney starts at the eaves, inside the roof. On a width of 8 m the slope is 1.8 m
        // up at this point and the ridge 3.6, while the chimney ends at 4, just clear of the
        // ridge.
        s.Box({front + 4, top, -width / 4}, {1.2f, width * 0.5f, 0.9f}, 0x9c5440);
    }
    ShopFronts(s, front, width);
}

void Spire(Sketch& s, Vec3 base, float height) {
    s.Bar(base, base + Axis::Up * height, 1.3f, Zinc, 0.3f);
    s.Picture(base + Axis::Up * height, {1.3f, 1.3f}, ToDriver, {}, {SignalRed, 1});
}

void RoundTower(Sketch& s, float radius, float height, Style style, Color colour, Coat crown) {
    // Each wall is as wide as the side of an octagon drawn round the radius, so the edges meet
    // without gaps: 8.28 m for a radius of 10. The corners lie at 1.082 radii, which the crown's
    // 1.08 follows. Another number of sides needs another factor there.
    constexpr int Sides = 8;
    s.Use(eFacade);
    for (int side = 0; side < Sides; ++side) {
        const float angle = 2 * Pi * float(side) / Sides;
        const Vec3 out{std::cos(angle), 0, std::sin(angle)};
        Wall(s, out * radius, {2 * radius * std::tan(Pi / Sides), height}, out, style, colour);
    }
    s.Use(eSolid);
    s.Turned({0, height, 0}, {{radius * 1.08f, 0, crown}, {radius * 1.2f, 2.5f, crown}}, {.Sides = Sides});
    Spire(s, {0, height, 0}, height * 0.2f);
}

/// The shops at the foot of a tower that is near enough to show them.
void Podium(Sketch& s, float side, Color stone) {
    // The tower is centred on its place, so the front that faces the road is half a side towards
    // negative x.
    s.Box(Vec3{0}, {side, ShopHeight, side}, stone.Shaded(0.6f));
    Cornice(s, {0, ShopHeight, 0}, {side + 1.4f, 0.8f, side + 1.4f}, stone);
    ShopFronts(s, -side / 2, side);
}

/// Stepped, round, wedge-topped or a plain slab. The variant is the style of its walls.
void Tower(Sketch& s, const Placement& at) {
    const auto style = Style(at.Variant % Facades::eStyleCount);
    // Towers under 55 m skip the throw and become plain slabs with an unlit crown. The test uses
    // the rounded height: a size of 54 becomes 52.8 and a slab, while 55 becomes 56.1 and may take
    // any shape.
    const float height = WholeFloors(at.Size), shape = height < 55 ? 1 : s.Dice(0);
    Vec3 size{s.Dice(1, 19, 27), height, s.Dice(2, 19, 27)};
    const Color trim = Math::Lerp(at.Colour, Chalk, 0.5f);
    const Coat crown{Color::Hex(Pick(s, 3, Crowns)), height < 55 ? 0.0f : 0.9f};
    if (std::abs(at.Position.x) < PodiumReach) {
        // The factor 1.1 covers the round tower, whose walls stand 0.55 of size.x from the middle,
        // and 1.5 leaves a ledge of 0.75 m on each side.
        Podium(s, std::max(size.x, size.z) * 1.1f + 1.5f, trim);
    }
    if (shape < 0.35f) {
        Vec3 base{0};
        // The shares add up to one, but each tier is rounded to floors by itself, so the sum may
        // differ a little from the height. 66 m give 39.6, 16.5 and 9.9.
        for (const float share : {0.62f, 0.24f, 0.14f}) {
            size.y = WholeFloors(height * share);
            Storeys(s, base, size, style, at.Colour);
            base.y += size.y;
            Cornice(s, base, {size.x + 0.6f, 1.1f, size.z + 0.6f}, {Math::Lerp(crown.Colour, trim, 0.5f), 0.8f});
            // This scales the height too, which the next round sets afresh. The last pass also
            // shrinks the size, for the cap: tiers of 25, 18 and 13 m leave 9.3.
            size *= 0.72f;
        }
        s.Turned(base, {{size.x * 0.85f, 1, trim}, {0, 13, crown}}, {.Sides = 4});
        // It starts 10 m up, inside the cap that ends at 13, so no gap shows at its foot.
        Spire(s, base + Axis::Up * 10.0f, height * 0.12f);
    } else if (shape < 0.52f) {
        RoundTower(s, size.x * 0.55f, height, style, at.Colour, crown);
    } else if (shape < 0.72f) {
        Storeys(s, Vec3{0}, size, style, at.Colour);
        const Vec3 half = size / 2.0f;
        const float peak = height + size.x * 0.7f;
        // The top slopes down towards the road and is highest at the back, 14 m above the walls
        // for a depth of 20. The two triangles close its ends, and the sign of z turns them
        // outwards.
        s.Run({{-half.x, height}, {half.x, peak}}, -half.z, half.z, {Math::Lerp(crown.Colour, trim, 0.5f), 0.6f});
        for (const float z : {-half.z, half.z}) {
            s.Face({{-half.x, height, z}, {half.x, peak, z}, {half.x, height, z}}, {0, 0, z},
                   {at.Colour * Color::Hex(0x6c9cd0), 0.5f});
        }
    } else {
        Storeys(s, Vec3{0}, size, style, at.Colour);
        Cornice(s, {0, height, 0}, {size.x + 0.6f, 1.6f, size.z + 0.6f}, {trim, crown.Glow * 0.6f});
        Cornice(s, {0, height + 1.6f, 0}, {size.x * 0.5f, 4, size.z * 0.5f}, at.Colour.Shaded(0.7f));
        if (s.Dice(4) < 0.45f) {
            s.Use(ePrint);
            // Posters keep the shape two to one. Subtracting the poster's height sets its upper
            // edge at 85% of the tower.
            const Vec2 poster = Vec2{0.8f, 0.4f} * size.x;
            s.Picture({0, height * 0.85f - poster.y, -size.z / 2 - 0.6f}, poster, ToDriver,
                      Prints::Poster(int(s.Dice(5, 0, 8))), {Colors::White, 0.95f});
        }
    }
}

void Warehouse(Sketch& s, const Placement& at) {
    const Vec3 size{24, WholeFloors(at.Size), 34};
    Storeys(s, Vec3{0}, size, Facades::eWorks, at.Colour);
    s.Roof({0, size.y, 0}, {size.x + 1, 4, size.z + 0.6f}, Slate, at.Colour.Shaded(0.8f));
    s.Picture({0, 0, -size.z / 2 - 0.3f}, {7, 5}, ToDriver, {}, Color::Hex(Pick(s, 0, Awnings)));
}

constexpr unsigned Built = eSolid | eFacade | ePrint;
// The last pair goes with the sizes drawn above: 27 is the upper bound of a tower's thrown sides,
// and a warehouse of 24 by 34 gets a metre more all round. The warehouse draws no prints and so
// does not name ePrint.
constexpr Prop Shelf[] = {
    {"house", House, Built},
    {"gabled", Gabled, Built},
    {"tower", Tower, Built, {27, 27}},
    {"warehouse", Warehouse, eSolid | eFacade, {26, 36}},
};

} // namespace

std::span<const Prop> TownProps() { return Shelf; }

} // namespace vx::Scenery
