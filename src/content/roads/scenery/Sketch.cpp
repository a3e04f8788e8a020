/*
 * Builds the geometry of props, one placement at a time. Draw sets the detail, layer and basis,
 * then lets the prop call back into the shape methods, which work in the prop's own coordinates.
 * The shapes end in AddFace, which moves corners into the world and appends them to one growing
 * mesh. Pools of light and shade are gathered beside it in world coordinates.
 */
#include "content/roads/scenery/Sketch.h"

#include "content/roads/props/Prop.h"
#include "toolkit/pictures/Patterns.h"
#include "toolkit/pictures/Prints.h"

#include <array>

namespace vx::Scenery {
namespace {

constexpr float FootShade = 0.74f; // Where a wall meets the ground.
constexpr float HeadRoom = 2;

Vec2 Round(float turns) { return {std::cos(turns * 2 * Pi), std::sin(turns * 2 * Pi)}; }

} // namespace

void Sketch::Draw(const Placement& placement) {
    const float out = std::abs(placement.Position.x);
    // The coarser of the two levels wins, so a sketch limited to middle detail stays there even
    // beside the road.
    mDetail = std::max(mBestDetail, out < mCloseReach   ? Detail::eClose
                                    : out < MiddleReach ? Detail::eMiddle
                                                        : Detail::eDistant);
    mPlacement = &placement;
    mLayer = eSolid;
    // Needs mPlacement to be set, as the basis includes its side; it also clears any turn left by
    // the previous prop.
    Turn(0);
    placement.What->Draw(*this, placement);
}

// The same n gives the same value for a placement however often it is asked, so separate sketches
// of one plan agree.
float Sketch::Dice(int n, float low, float high) const { return low + (high - low) * Hash(n, 0, mPlacement->Seed); }

// The result is still in the prop's coordinates, with y relative to its base, so it can go
// straight into the shape methods on sloping land.
Vec3 Sketch::OnGround(float x, float z) const {
    const Vec3 place = mPlacement->Position + mBasis * Vec3{x, 0, z};
    return {x, mPlan.Ground.HeightAt({place.x, place.z}) - mPlacement->Position.y, z};
}

void Sketch::Turn(float degrees) {
    const Vec2 turn = Round(degrees / 360);
    // Side flips the world's x after the turn, so on both sides of the road an unturned prop has
    // its +x pointing away from the centre line.
    mBasis = {Vec3{turn.x * mPlacement->Side, 0, -turn.y}, Axis::Up, Vec3{turn.y * mPlacement->Side, 0, turn.x}};
}

// Takes three or more corners in order round a flat, convex outline with some area, or the normal
// cannot be found. Only the sign of facing against that normal matters, so it need not have unit
// length. Callers check IsWanted first.
void Sketch::AddFace(std::span<const Corner> corners, Vec3 facing, float shade) {
    const Vec3 first = corners[0].Position;
    // The cross product of two diagonals, which also works for a triangle, where the last corner
    // is corners[2] itself.
    const Vec3 across = glm::cross(corners[2].Position - first, corners.back().Position - corners[1].Position);
    const bool isReversed = glm::dot(across, facing) < 0;
    const Vec3 normal = glm::normalize(isReversed ? -across : across);
    const auto start = uint32_t(mMesh.Vertices.size());
    for (const Corner& corner : corners) {
        const float height = corner.Position.y;
        // Only the lowest corners of steep, unlit faces darken, so the shade fades out up the
        // wall.
        const bool isFoot = height <= 0 && normal.y < 0.5f && corner.Paint.Glow == 0;
        mMesh.Vertices.push_back(
            {.Position = mPlacement->Position + mBasis * corner.Position,
             .Normal = mBasis * glm::normalize(normal + corner.Bend),
             .Uv = corner.Uv,
             .Colour =
                 corner.Paint.Colour.Shaded(isFoot ? shade * FootShade : shade).WithAlpha(1 - height / AlphaHeight),
             .Finish = {.Emission = corner.Paint.Glow}});
    }
    // A mirrored basis turns the winding round once more, so a reversed face on the left needs no
    // swap.
    const bool swaps = isReversed != (mPlacement->Side < 0);
    for (uint32_t i = 2; i < corners.size(); ++i) {
        mMesh.AddTriangle(start, start + (swaps ? i : i - 1), start + (swaps ? i - 1 : i));
    }
}

void Sketch::Face(std::initializer_list<Vec3> corners, Vec3 facing, Coat coat) {
    if (!IsWanted()) {
        return;
    }
    const auto at = [&](size_t i) {
        return Corner{corners.begin()[std::min(i, corners.size() - 1)], coat, Prints::Blank};
    };
    // Takes three to six corners. Places past the last one repeat it and are then cut off.
    const std::array all{at(0), at(1), at(2), at(3), at(4), at(5)};
    AddFace(std::span{all}.first(corners.size()), facing);
}

void Sketch::Box(Vec3 base, Vec3 size, Coat coat) {
    const Vec3 a = base - Vec3{size.x, 0, size.z} / 2.0f;
    const Vec3 b = a + size;
    for (const auto& [z, out] : {std::pair{a.z, -1.0f}, std::pair{b.z, 1.0f}}) {
        Face({{a.x, a.y, z}, {a.x, b.y, z}, {b.x, b.y, z}, {b.x, a.y, z}}, Axis::Forward * out, coat);
    }
    for (const auto& [x, out] : {std::pair{a.x, -1.0f}, std::pair{b.x, 1.0f}}) {
        // No camera leaves the road, so a wall that looks away from it is never seen.
        const float worldX = mPlacement->Position.x + (mBasis * Vec3{x, 0, base.z}).x;
        // On either side, a box 4 m wide at 30 m out has walls giving -28 and 32: the first faces
        // the road and stays, the second goes if that is beyond HalfWidth. A turned box keeps
        // both.
        if (mBasis[0].z != 0 || worldX * out * mPlacement->Side < PieceSite::HalfWidth) {
            Face({{x, a.y, a.z}, {x, b.y, a.z}, {x, b.y, b.z}, {x, a.y, b.z}}, Axis::Right * out, coat);
        }
    }
    Face({{a.x, b.y, a.z}, {a.x, b.y, b.z}, {b.x, b.y, b.z}, {b.x, b.y, a.z}}, Axis::Up, coat);
    if (a.y > HeadRoom) {
        Face({{a.x, a.y, a.z}, {a.x, a.y, b.z}, {b.x, a.y, b.z}, {b.x, a.y, a.z}}, -Axis::Up, coat);
    }
}

void Sketch::Roof(Vec3 base, Vec3 size, Coat tiles, Coat gables) {
    const Vec3 right{size.x / 2, 0, 0};
    const Vec3 along{0, 0, size.z / 2};
    const Vec3 ridge = base + Axis::Up * size.y;
    for (const float side : {-1.0f, 1.0f}) {
        const Vec3 eave = base + right * side;
        Face({eave - along, ridge - along, ridge + along, eave + along}, Axis::Up, tiles);
        Face({base - right + along * side, ridge + along * side, base + right + along * side}, along * side, gables);
    }
}

void Sketch::Bar(Vec3 from, Vec3 to, float thickness, Coat coat, float endThickness) {
    if (!IsWanted()) {
        return;
    }
    const Vec3 along = glm::normalize(to - from);
    // A bar close to the x axis needs another helper axis, since the cross product of parallel
    // vectors is zero. The two ends must differ for the same reason.
    const Vec3 front = glm::normalize(glm::cross(along, std::abs(along.x) > 0.9f ? Axis::Up : Axis::Right));
    const Vec3 right = glm::cross(along, front);
    const int sides = thickness < 0.15f || (thickness < 0.6f && !IsClose()) ? 3 : 4;
    // 0.7 is about half the diagonal of a unit square, so a four-sided bar is as wide across its
    // flats as its thickness. The ends stay open.
    const auto out = [&](float side) {
        const Vec2 round = Round((side + 0.5f) / float(sides));
        return (front * round.x + right * round.y) * 0.7f;
    };
    const float end = endThickness > 0 ? endThickness : thickness;
    for (int side = 0; side < sides; ++side) {
        const Vec3 a = out(float(side));
        const Vec3 b = out(float(side + 1));
        Face({from + a * thickness, to + a * end, to + b * end, from + b * thickness}, a + b, coat);
    }
}

// The order of points decides which side is seen: a step towards +x faces up, and a step upwards
// faces -x. The profile needs at least one point.
void Sketch::Run(std::initializer_list<Vec2> profile, float fromZ, float toZ, Coat coat) {
    for (const Vec2* a = profile.begin(); a + 1 != profile.end(); ++a) {
        const Vec2* b = a + 1;
        Face({{*a, fromZ}, {*b, fromZ}, {*b, toZ}, {*a, toZ}}, {a->y - b->y, b->x - a->x, 0}, coat);
    }
}

// Rings run from bottom to top, or the faces would look inwards. Two neighbours may not both have
// radius 0, as the face between them has no area. An end with a radius stays open.
void Sketch::Turned(Vec3 base, std::span<const Ring> rings, const Turning& how) {
    if (!IsWanted()) {
        return;
    }
    constexpr int Lobes = 7;
    const uint32_t seed = mPlacement->Seed + uint32_t(int(base.y * 37 + base.x * 91));
    // Half a side of twist makes a smooth four-sided shape stand square to the axes. Rough shapes
    // start at a random angle.
    const float twist = how.Rough > 0 ? Hash(0, 1, seed) : 0.5f / float(how.Sides);
    std::vector<Corner> grid;
    grid.reserve(rings.size() * size_t(how.Sides));
    for (int side = 0; side < how.Sides; ++side) {
        const float turns = float(side) / float(how.Sides);
        const Vec2 round = Round(turns + twist);
        // The outline follows the angle, so that it stays much the same with fewer sides.
        const float lobe = Noise({turns * Lobes, 0}, seed, {Lobes, 1}) * 2 - 1;
        for (size_t level = 0; level < rings.size(); ++level) {
            const Ring& ring = rings[level];
            const float stray = how.Rough * (lobe + 0.6f * (Hash(side, int(level), seed) - 0.5f));
            const Vec2 out = round * how.Stretch * ring.Radius * (1 + stray);
            const Vec3 bend = ring.Radius > 0 ? Vec3{round.x, 0, round.y} * (3 * how.Smooth) : Vec3{0};
            grid.push_back({base + Vec3{out.x, ring.Y, out.y}, ring.Paint, Prints::Blank, bend});
        }
    }
    // The grid holds one column of rings for each side, so a[1] is the next ring up, and the
    // remainder joins the last column to the first.
    for (size_t side = 0; side < size_t(how.Sides); ++side) {
        const Corner* a = &grid[side * rings.size()];
        const Corner* b = &grid[(side + 1) % size_t(how.Sides) * rings.size()];
        for (size_t level = 0; level + 1 < rings.size(); ++level, ++a, ++b) {
            const Vec3 facing = glm::cross(a[1].Position + b[1].Position - a->Position - b->Position,
                                           b->Position + b[1].Position - a->Position - a[1].Position);
            const float shade = 1 + how.Rough * 0.7f * (Hash(int(side), int(level), seed + 1) - 0.5f);
            // At a tip both columns meet in one point, so a triangle takes the place of the quad.
            if (rings[level].Radius == 0) {
                AddFace(std::array{a[0], a[1], b[1]}, facing, shade);
            } else if (rings[level + 1].Radius == 0) {
                AddFace(std::array{a[0], a[1], b[0]}, facing, shade);
            } else {
                AddFace(std::array{a[0], a[1], b[1], b[0]}, facing, shade);
            }
        }
    }
}

void Sketch::Lump(Vec3 centre, Vec3 radii, Color colour) {
    const Color under = colour * Color{0.55f, 0.62f, 0.68f};
    const Color over = colour * Color{1.22f, 1.16f, 1.0f};
    const auto ring = [&](float radius, float y) {
        return Ring{radius, y * radii.y, Math::Lerp(under, over, y * 0.55f + 0.55f)};
    };
    const Turning how{.Sides = ByDetail(7, 5, 4), .Rough = 0.16f, .Stretch = {radii.x, radii.z}};
    if (IsClose()) {
        Turned(centre, {ring(0, -0.9f), ring(0.8f, -0.6f), ring(1, 0.05f), ring(0.68f, 0.7f), ring(0, 1)}, how);
    } else {
        // Fewer sides and rings cut further inside the round outline, so 3 or 10 percent more
        // width makes up for it.
        const float fuller = IsDistant() ? 1.1f : 1.03f;
        Turned(centre, {ring(0, -0.9f), ring(fuller, -0.4f), ring(0.82f * fuller, 0.55f), ring(0, 1)}, how);
    }
}

void Sketch::Picture(Vec3 base, Vec2 size, Vec3 facing, Rect uv, Coat coat, bool isRound) {
    if (!IsWanted()) {
        return;
    }
    // Side cancels the mirroring of the basis, so lettering also reads the right way round on the
    // left.
    const Vec3 right = glm::cross(facing, Axis::Up) * mPlacement->Side;
    const auto at = [&](Vec2 share) {
        return Corner{base + right * (size.x * (share.x - 0.5f)) + Axis::Up * (size.y * share.y),
                      coat,
                      {uv.X + uv.Width * share.x, uv.Y + uv.Height * (1 - share.y)}};
    };
    if (!isRound) {
        AddFace(std::array{at({0, 0}), at({0, 1}), at({1, 1}), at({1, 0})}, facing);
        return;
    }
    constexpr int Sides = 12;
    std::vector<Corner> corners;
    for (int side = 0; side < Sides; ++side) {
        // Maps the circle from -1..1 to shares of 0..1, so the outline touches the picture's edges
        // and the corners of uv are left out.
        corners.push_back(at(Round(float(side) / Sides) * 0.5f + 0.5f));
    }
    AddFace(corners, facing);
}

// Only the centre is turned and mirrored; the radii stay along the world's axes.
void Sketch::AddPool(Pool pool) {
    const Vec3 centre = mPlacement->Position + mBasis * Vec3{pool.Centre.x, 0, pool.Centre.y};
    pool.Centre = {centre.x, centre.z};
    mPools.push_back(pool);
}

} // namespace vx::Scenery
