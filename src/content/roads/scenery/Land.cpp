/*
 * Shapes and colours the ground of one piece of road and answers how high it is at a place. The
 * constructor samples Shape on a grid of columns and rows, and everything later reads those stored
 * heights through Corner, so the mesh and HeightAt agree. At both ends the land eases into a form
 * taken from the common settings alone, which lets any two pieces join. BuildGround works on a
 * stretch of the piece, BuildWater on its whole length.
 */
#include "content/roads/scenery/Land.h"

#include "toolkit/pictures/Patterns.h"

#include <algorithm>
#include <array>

namespace vx::Scenery {
namespace {

// Distances from the centre line, used on both sides. They must rise, and they spread out with
// distance, where less detail is seen.
constexpr std::array<float, 14> Offsets{Land::Edge, 10.5f, 15, 22, 31, 43, 60, 82, 112, 152, 210, 290, 420, 720};
constexpr int Columns = 2 * int(Offsets.size());
constexpr int RoadColumn = Columns / 2 - 1; // The cell that the road runs through.
constexpr float RowStep = 100.0f / 7;
constexpr float EndEasing = 75;    // Metres over which a piece's own shape gives way to the common one.
constexpr float PatchPeriod = 200; // Every length is a multiple, so colours run on over the joints.
constexpr float GrainSize = 12.5f; // Metres to a tile of the ground's texture.
constexpr float TunnelCover = 12;
constexpr float QuayDepth = 16;

// Column 0 is at -720, 13 and 14 are the two edges of the road, and 27 is at 720.
float ColumnX(int column) {
    return column > RoadColumn ? Offsets[size_t(column - RoadColumn - 1)] : -Offsets[size_t(RoadColumn - column)];
}

float Ease(float from, float to, float value) { return glm::smoothstep(from, to, value); }

/// The hill over the road starts behind the top of the portal, while the land beside it starts at its foot.
void LiftOverTunnel(MeshData& mesh, std::array<uint32_t, 4>& corners) {
    for (uint32_t& index : corners) {
        if (Vertex copy = mesh.Vertices[index]; copy.Position.y < TunnelCover) {
            // The vertex is copied, since the cells beside the road share it and must keep their
            // low edge. The new index replaces the old one in the caller's array.
            copy.Position.y = TunnelCover;
            index = mesh.AddVertex(copy);
        }
    }
}

} // namespace

Land::Land(const PieceSite& site, const DataNode& common, const DataNode& own, uint32_t seed)
    : mSite(site), mSeed(seed) {
    // A piece's own value wins key by key, and the common one fills in. The hills at the ends and
    // the basic colours are read from the common node alone, because neighbours have to match
    // there.
    const auto key = [&](const char* name) { return own && own[name] ? own[name] : common[name]; };
    if (own) {
        own.AllowOnly({"hills", "hill_size", "flat", "banks", "water", "sea", "cover", "crops", "ridge"});
    }
    mEndHills = common["hills"].Float();
    mHills = key("hills").Float();
    mHillSize = key("hill_size").Or(120.0f);
    mFlat = key("flat").Or(14.0f);
    mRidge = key("ridge").Or(50.0f);
    mBanks = key("banks").Or(Vec2{0});
    mWater = key("water") ? std::optional{key("water").Float()} : std::nullopt;
    mIsSea = key("sea").Or(false);
    mVerge = common["verge"].Colour();
    mLush = common["lush"].Colour();
    mDry = common["dry"].Colour();
    mRock = common["rock"].Colour();
    mCover = key("cover") ? std::optional{key("cover").Colour()} : std::nullopt;
    for (const DataNode& crop : key("crops").Items()) {
        mCrops.push_back(crop.Colour());
    }
    // This comes last, as Shape reads the fields set above. Both ends are included: a 200 m piece
    // stores 15 rows of 28 heights, row after row, which is the order that Corner expects.
    for (int row = 0; row <= Math::RoundToInt(site.Length / RowStep); ++row) {
        for (int column = 0; column < Columns; ++column) {
            mHeights.push_back(Shape({ColumnX(column), site.Whole().From + float(row) * RowStep}));
        }
    }
}

float Land::DepthInTunnel(float z) const {
    // Positive inside the tunnel and negative before it. Without a tunnel the result is negative
    // everywhere, and for lengths of 70 m or more it is low enough to make Ridge zero.
    return mSite.HasTunnelEntrance() ? z - mSite.Tunnel->From
           : mSite.HasTunnelExit()   ? mSite.Tunnel->To - z
                                     : -mSite.Length;
}

// The hill that a tunnel goes into. Its flanks reach out along the road, and the portal hides its first step.
float Land::Ridge(Vec2 place) const {
    const float depth = DepthInTunnel(place.y);
    const float out = std::abs(place.x);
    // Over the road the cover rises within the first row behind the portal. Further out it begins
    // 70 m before it. The larger one counts, so the flanks hold up the hill where the road is
    // still open.
    const float cover = std::max(Ease(1, RowStep, depth), Ease(9, 24, out) * Ease(-70, 5, depth));
    const float peak = Ease(0, 85, depth + std::min(out, 120.0f) * 0.45f * Ease(12, 40, out));
    // On the road 42.5 m in, the peak is one half. With a ridge of 50 and noise of 0.5 that makes
    // 12 + 50 * 0.5 * 0.95 = 35.75 m.
    return cover * (TunnelCover + mRidge * peak * (0.65f + 0.6f * Noise(place / 38.0f, mSeed)));
}

float Land::Shape(Vec2 place) const {
    if (mIsSea) {
        // A sea piece must also have a water level, as it is read here without a test.
        return *mWater;
    }
    const float out = std::abs(place.x);
    // This depends on x alone and on a fixed seed, so two pieces with the same common settings get
    // equal heights at their joint.
    const float common = mEndHills * Ease(14, 260, out) * (0.35f + 0.5f * Noise({place.x / 90, 0}, 0));
    const float bank = place.x < 0 ? mBanks.x : mBanks.y;
    // Where the land falls away beside the road, the hills wait until 150 m out and leave the drop
    // in view.
    const float start = bank < 0 ? 150 : mFlat;
    const float bumps = 0.75f * Noise(place / mHillSize, mSeed) + 0.25f * Noise(place / (mHillSize * 0.37f), mSeed + 1);
    const float rise = 0.3f * Ease(start, start + 50, out) + 0.7f * Ease(start, start + 260, out);
    // Squaring the bumps widens the valleys and sharpens the tops.
    const float own = mHills * rise * bumps * bumps * 2.2f +
                      bank * Ease(9.5f, 32, out) * (0.75f + 0.5f * Noise(place / 33.0f, mSeed + 2));
    // The weight is zero at the ends and one from 75 m in; at 37.5 m it is one half. The ridge is
    // added after the blend, so a tunnel's hill keeps its full height up to the joint.
    return glm::mix(common, own, Ease(0, EndEasing, mSite.Length / 2 - std::abs(place.y))) + Ridge(place);
}

float Land::Corner(int column, int row) const {
    // Rows outside the piece take the nearest one, which lets VertexAt ask for neighbours at the
    // ends. Columns are not clamped.
    return mHeights[size_t(std::clamp(row, 0, int(mHeights.size()) / Columns - 1) * Columns + column)];
}

float Land::HeightAt(Vec2 place) const {
    if (mIsSea && std::abs(place.x) < DeckHalfWidth) {
        return 0;
    }
    int column = 0;
    while (column < Columns - 2 && ColumnX(column + 1) < place.x) {
        ++column;
    }
    // Before the tunnel the road's cell has no ground, so the height is that of the carriageway.
    if (column == RoadColumn && DepthInTunnel(place.y) < 0) {
        return 0;
    }
    const float rows = (place.y - mSite.Whole().From) / RowStep;
    const int row = int(std::floor(rows));
    const float u = Math::InverseLerp(ColumnX(column), ColumnX(column + 1), place.x);
    const float v = rows - float(row);
    // The cell is cut from its first corner to its last, as the mesh is.
    const float between = u > v ? Corner(column + 1, row) : Corner(column, row + 1);
    // The three weights add up to one. For u 0.7 and v 0.2 they are 0.3 for the first corner, 0.5
    // for the one beside it and 0.2 for the last.
    const float height = Corner(column, row) * (1 - std::max(u, v)) + between * std::abs(u - v) +
                         Corner(column + 1, row + 1) * std::min(u, v);
    return std::max(height, mWater.value_or(height));
}

Vertex Land::VertexAt(int column, int row) const {
    const float along = float(row) * RowStep;
    const Vec3 position{ColumnX(column), Corner(column, row), mSite.Whole().From + along};
    const int left = std::max(column - 1, 0);
    const int right = std::min(column + 1, Columns - 1);
    // Zero at the ends and one from two rows in. It fades the slope along the road and the cover
    // colour, since both depend on this piece alone and would show a seam.
    const float inside = Ease(0, 2 * RowStep, std::min(along, mSite.Length - along));
    const Vec3 normal =
        glm::normalize(Vec3{(Corner(left, row) - Corner(right, row)) / (ColumnX(right) - ColumnX(left)), 1,
                            inside * (Corner(column, row - 1) - Corner(column, row + 1)) / (2 * RowStep)});

    constexpr int Patches = 6;
    // The seed is fixed and six patches fill 200 m, so the pattern repeats from piece to piece
    // without a break.
    const float patch = Noise({position.x / 19, along / PatchPeriod * Patches}, 7, {1 << 20, Patches});
    Color colour = Math::Lerp(mLush, mDry, patch * 1.3f - 0.25f + position.y / 110);
    colour = Math::Lerp(colour, mCover.value_or(colour).Shaded(mCover ? 0.85f + 0.3f * patch : 1), inside);
    // Rock begins to show at a slope of about 28 degrees and has taken over at about 46.
    colour = Math::Lerp(colour, mRock, Ease(0.12f, 0.3f, 1 - normal.y));
    if (mWater) {
        colour = Math::Lerp(mVerge, colour, (position.y - *mWater) / 1.5f);
    }
    if (std::abs(position.x) <= Edge && position.y < 1) {
        colour = Math::Lerp(colour, mVerge, 0.45f);
    }
    // Slopes are lit as if they were steeper, which brings out gentle hills.
    return {.Position = position,
            .Normal = glm::normalize(normal * Vec3{1.7f, 1, 1.7f}),
            .Uv = Vec2{position.x, along} / GrainSize,
            .Colour = colour};
}

std::optional<Color> Land::CropOf(int column, int row) const {
    constexpr int FirstFieldColumn = 3;
    // Counts cells outwards alike on both sides: cells 14 and 12 are both 1. Fields start at 3,
    // which is 15 to 22 m out.
    const int out = column > RoadColumn ? column - RoadColumn : RoadColumn - column;
    if (mCrops.empty() || out < FirstFieldColumn || Corner(column, row) < mWater.value_or(-100) + 1) {
        return std::nullopt;
    }
    // A field is two cells wide. Bands run 0, -1, -2 to the left and 1, 2, 3 to the right, so the
    // sides never share a number.
    const int band = (out - FirstFieldColumn) / 2 * (column > RoadColumn ? 1 : -1) + (column > RoadColumn ? 1 : 0);
    // A field is five rows long, and each band is shifted by two rows so that the borders do not
    // line up. The extra choice leaves ground bare: one field in four with three crops.
    const auto pick = size_t(Hash(band, (row + std::abs(band) * 2) / 5, mSeed) * float(mCrops.size() + 1));
    return pick < mCrops.size() ? std::optional{mCrops[pick]} : std::nullopt;
}

// A wall below each end, which shows where the neighbour is open water.
void Land::AddQuays(MeshData& mesh, Stretch stretch) const {
    for (const float end : {-1.0f, 1.0f}) {
        const float z = end * mSite.Length / 2;
        // The exact comparison lets only the stretch that touches an end build its wall, so a
        // piece made in several stretches gets each wall once.
        if (mEndHills == 0 && (z == stretch.From || z == stretch.To)) {
            mesh.AddPanel({0, -QuayDepth / 2 - 0.05f, z}, Axis::Right * (-end * Offsets.back()),
                          Axis::Up * (QuayDepth / 2), mRock);
        }
    }
}

MeshData Land::BuildGround(Stretch stretch) const {
    MeshData mesh;
    if (mIsSea) {
        return mesh;
    }
    const int first = Math::RoundToInt((stretch.From - mSite.Whole().From) / RowStep);
    const int rows = Math::RoundToInt(stretch.Length() / RowStep);
    // Level ground needs no more than its outline and a few changes of colour.
    const bool isLevel = mEndHills == 0 && mHills == 0 && mBanks == Vec2{0} && !mSite.Tunnel && !mCover;
    // A stretch has to hold at least one row, because level ground advances by that number and
    // then forms a single row of long cells.
    const int step = isLevel ? rows : 1;
    for (int row = 0; row <= rows; row += step) {
        for (int column = 0; column < Columns; ++column) {
            mesh.AddVertex(VertexAt(column, first + row));
        }
    }
    for (int row = 0; row < rows / step; ++row) {
        for (int column = 0; column < Columns - 1; ++column) {
            const float middle = stretch.From + (float(row) + 0.5f) * RowStep;
            // The carriageway fills this gap. Past the portal the cell is built, as the hill's
            // cover over the road.
            if (column == RoadColumn && DepthInTunnel(middle) < 0) {
                continue;
            }
            const auto corner = uint32_t(row * Columns + column);
            std::array<uint32_t, 4> corners{corner, corner + Columns, corner + Columns + 1, corner + 1};
            if (const std::optional<Color> crop = CropOf(column, first + row)) {
                for (uint32_t& index : corners) {
                    // Corners are shared between cells, so a field gets copies of its own. Tinting
                    // the shared ones would smear the crop into its neighbours.
                    Vertex copy = mesh.Vertices[index];
                    copy.Colour = Math::Lerp(copy.Colour, *crop, 0.85f);
                    index = mesh.AddVertex(copy);
                }
            }
            if (column == RoadColumn) {
                LiftOverTunnel(mesh, corners);
            }
            // The corner order makes the mesh and HeightAt cut the cell along the same diagonal.
            // Change both together.
            mesh.AddQuad(corners[0], corners[1], corners[2], corners[3]);
        }
    }
    AddQuays(mesh, stretch);
    return mesh;
}

MeshData Land::BuildWater() const {
    // In cells, as the fog's colour is found at the corners.
    constexpr std::array<float, 7> Across{-900, -250, -60, 0, 60, 250, 900};
    constexpr float CellLength = 100;
    MeshData mesh;
    // Needs a water level, and covers whole cells of 100 m: a piece of 200 m gets two rows of six
    // panels.
    for (int row = 0; row < int(mSite.Length / CellLength); ++row) {
        for (size_t i = 0; i + 1 < Across.size(); ++i) {
            mesh.AddPanel(
                {(Across[i] + Across[i + 1]) / 2, *mWater, mSite.Whole().From + (float(row) + 0.5f) * CellLength},
                Axis::Right * ((Across[i + 1] - Across[i]) / 2), Axis::Forward * (CellLength / 2));
        }
    }
    return mesh;
}

} // namespace vx::Scenery
