/*
 * Shapes one half of a vehicle's body below the cabin, as a wall that runs from the middle of the
 * nose round the flank to the middle of the tail, and a deck that closes it on top. The
 * constructor lays columns in plan, and Place turns a column and a profile row into a point; wall,
 * deck and DeckPoint all go through it, which is why their edges agree. The wall's build also
 * records the girth and heights that ChartOf and OnChart share, so that outlines given in design
 * coordinates land on the right vertices. Columns come first, then wall and deck, then the
 * blending of their normals.
 */
#include "toolkit/body/Hull.h"

#include "toolkit/shapes/Shapes.h"

#include <algorithm>

namespace vx {

namespace {

struct Resolution {
    int EndSpans;    ///< Across the flat of an end.
    int CornerSpans; ///< Even, so that a column lies in the corner's middle; or 0 for a square corner.
    int SideSpans;
    std::vector<int> Rows;
    // The finest three levels crease the same profile rows where they have them: place 3 of the
    // second list is row 4 and place 5 is row 7, as is place 2 of the third.
    std::vector<int> Creases; ///< Places in Rows.
};

const Resolution& ResolutionOf(Fineness fineness) {
    static const Resolution Table[] = {{4, 6, 20, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {1, 4, 7}},
                                       {3, 4, 10, {0, 1, 2, 4, 5, 7, 8, 9, 10}, {1, 3, 5}},
                                       {2, 2, 7, {0, 4, 7, 9, 10}, {2}},
                                       {1, 2, 2, {0, 7, 10}, {}},
                                       {1, 0, 2, {0, 8}, {}}};
    return Table[int(fineness)];
}

constexpr int TopRow = ProfileRows - 1;
constexpr float CornerStretch = 1.15f; // A corner reaches this much further along the flank than across the end.
constexpr float EndInfluence = 1.6f;   // How far along the body an end's profile and bow still pull.
constexpr float FlareReach = 0.30f;    // From an arch's edge to where its flare has faded.
constexpr float SeamCosine = 0.62f;    // A sharper meeting of wall and deck stays an edge.

float Length(const std::vector<Vec3>& path) {
    float length = 0;
    for (size_t i = 1; i < path.size(); ++i) {
        length += glm::distance(path[i - 1], path[i]);
    }
    return length;
}

/// Makes the two halves meet without a ridge.
void LevelMiddle(Shape& half) {
    for (Vertex& vertex : half.Vertices) {
        if (vertex.Position.x < 1e-4f) {
            vertex.Normal = Math::Normalized({0, vertex.Normal.y, vertex.Normal.z});
        }
    }
}

} // namespace

Hull::Hull(const Design& design, Fineness fineness) : mDesign(design), mFineness(fineness) {
    LayColumns();
    BuildWall();
    BuildDeck();
    if (fineness <= Fineness::eNear) {
        BlendSeam();
    }
    // Comes after BlendSeam, which copies deck normals onto the wall and could bring a sideways
    // part back to the middle.
    LevelMiddle(mWall);
    LevelMiddle(mDeck);
}

std::vector<Hull::Column> Hull::EndColumns(const EndDesign& end, float endZ, float inwards) const {
    const Resolution& resolution = ResolutionOf(mFineness);
    if (resolution.CornerSpans == 0) {
        return {{0, endZ, 1}, {0.97f, endZ, 1}};
    }
    const float corner = end.Corner / (mDesign.Width / 2);
    std::vector<Column> columns;
    // Stops one short of the flat's end, because the corner's first column stands there.
    for (int i = 0; i < resolution.EndSpans; ++i) {
        columns.push_back({(1 - corner) * float(i) / float(resolution.EndSpans), endZ, 1});
    }
    for (int i = 0; i <= resolution.CornerSpans; ++i) {
        const float turn = float(i) / float(resolution.CornerSpans);
        // A quarter of an ellipse. With a Width of 1.8 and a Corner of 0.45 the corner takes half
        // of the half width; at its middle, turn 0.5, Across is 0.5 + 0.5 * 0.707 = 0.854 and the
        // column lies 0.45 * 1.15 * 0.293 = 0.15 in from the end.
        columns.push_back({1 - corner + corner * std::sin(turn * Pi / 2),
                           endZ + inwards * end.Corner * CornerStretch * (1 - std::cos(turn * Pi / 2)),
                           1 - glm::smoothstep(0.0f, 1.15f, turn)});
    }
    return columns;
}

void Hull::LayColumns() {
    const Resolution& resolution = ResolutionOf(mFineness);
    mColumns = EndColumns(mDesign.Nose, mDesign.ZAt(0), -1);
    const std::vector<Column> tail = EndColumns(mDesign.Tail, mDesign.ZAt(1), 1);
    const float from = mColumns.back().Z;
    const int spans = mDesign.Cargo ? std::min(resolution.SideSpans, 3) : resolution.SideSpans;
    for (int i = 1; i < spans; ++i) {
        mColumns.push_back({1, glm::mix(from, tail.back().Z, float(i) / float(spans)), 0});
    }
    // The tail goes in reversed, from flank to middle, so that column i of the nose faces column
    // last - i of the tail. BuildDeck relies on this.
    mColumns.insert(mColumns.end(), tail.rbegin(), tail.rend());
    mEndSpans = size_t(resolution.EndSpans + resolution.CornerSpans / 2);
}

const EndDesign& Hull::EndNear(float z) const { return mDesign.StationAt(z) < 0.5f ? mDesign.Nose : mDesign.Tail; }

float Hull::HalfWidth(float z) const {
    const float front = mDesign.Axles.front();
    const float rear = mDesign.Axles.back();
    const float nose = Math::InverseLerp(front, mDesign.ZAt(0), z);
    const float tail = mDesign.Cargo ? 0 : Math::InverseLerp(rear, mDesign.ZAt(1), z);
    const float waist = std::sin(Pi * Math::InverseLerp(front, rear, z));
    // The larger flare is taken off beforehand, so that the wider arch comes back out to the
    // design's Width: 1.8 wide with flares of 0.03 and 0.05 leaves 0.85, and the larger flare
    // restores 0.9.
    return (mDesign.Width / 2 - std::max(mDesign.Nose.Flare, mDesign.Tail.Flare)) *
               (1 - mDesign.Nose.Taper * nose * nose - mDesign.Tail.Taper * tail * tail) -
           mDesign.Waist * waist * waist;
}

float Hull::TrackAt(float axleZ) const { return HalfWidth(axleZ) + EndNear(axleZ).Flare; }

float Hull::FlareAt(Vec3 point, float inset, float height) const {
    float flare = 0;
    for (float axle : mDesign.Axles) {
        // Below the wheel's centre just the distance along the body counts, so the arch's sides
        // run straight down.
        const float fromArch =
            glm::length(Vec2{point.z - axle, std::max(point.y - mDesign.Wheel.Radius, 0.0f)}) - mDesign.ArchRadius();
        // The flare also irons out the flank's hollows, so that the arch's edge stands upright.
        const float shoulder = glm::smoothstep(0.78f, 1.0f, height);
        const float full = EndNear(axle).Flare * (1 - 0.5f * shoulder) + std::min(inset, 0.05f) * (1 - shoulder);
        // The strongest axle wins, so axles close together do not add up. The flare is whole up to
        // 0.05 inside the arch's edge, half at 0.125 outside it and gone at FlareReach.
        flare = std::max(flare, full * (1 - glm::smoothstep(-0.05f, FlareReach, fromArch)));
    }
    return flare;
}

Vec3 Hull::Place(const Column& column, int row) const {
    const float across = column.Across;
    const float station = mDesign.StationAt(column.Z);
    const Vec2 flank = mDesign.Flank[size_t(row)];
    const auto pull = [&](const EndDesign& end, float distance) {
        // Limiting the reach to half the length keeps the two ends from pulling on the same place.
        // With a reach of 1.6 a point 0.8 from the end gets a quarter of the pull.
        const float nearness = Math::Clamp01(1 - distance / std::min(EndInfluence, mDesign.Length / 2));
        return (end.Bow * across * across + end.Rows[size_t(row)].y) * nearness * nearness;
    };
    const float z =
        column.Z - pull(mDesign.Nose, station * mDesign.Length) + pull(mDesign.Tail, (1 - station) * mDesign.Length);

    // A hollow deck leaves the wings level; a crowned one falls away to them.
    const float crown = mDesign.Crown.Evaluate(station);
    const float middle = 1 - across * across;
    const float top = mDesign.Belt.Evaluate(station) + crown * (crown < 0 ? middle * middle : middle);
    const float overhang =
        std::max(Math::InverseLerp(mDesign.Axles.front(), mDesign.ZAt(0), column.Z),
                 mDesign.Cargo ? 0 : Math::InverseLerp(mDesign.Axles.back(), mDesign.ZAt(1), column.Z));
    const EndDesign& end = EndNear(column.Z);
    const bool isCoarseTop = mFineness == Fineness::eFar && row > 0;
    const float height = isCoarseTop ? 1 : glm::mix(flank.x, end.Rows[size_t(row)].x, column.Endness);

    Vec3 point{across * (HalfWidth(z) - flank.y), glm::mix(glm::mix(mDesign.Sill, end.Floor, overhang), top, height),
               z};
    // The fourth power keeps the flare at the flanks: halfway across, a sixteenth of it is left.
    // It comes last because FlareAt needs the finished height and z.
    point.x += std::pow(across, 4.0f) * FlareAt(point, flank.y, flank.x);
    return point;
}

void Hull::BuildWall() {
    const Resolution& resolution = ResolutionOf(mFineness);
    Sections sections;
    std::vector<float> distances;
    Vec3 previous = Place(mColumns.front(), ProfileRows / 2);
    for (const Column& column : mColumns) {
        sections.emplace_back();
        for (int row : resolution.Rows) {
            sections.back().push_back(Place(column, row));
        }
        const Vec3 waist = Place(column, ProfileRows / 2);
        // Measured in plan along one middle row, so that a column has a single distance for all
        // its rows.
        mGirth += glm::length(Vec2{waist.x - previous.x, waist.z - previous.z});
        previous = waist;
        distances.push_back(mGirth);
        mHem.push_back(sections.back().front());
    }
    // Front, rear and side, in the order in which the charts read x, y and z.
    mWallHeights = {Length(sections.front()), Length(sections.back()), Length(sections[sections.size() / 2])};
    mWall = Shapes::Loft(sections, {.Creases = resolution.Creases, .Inside = Vec3{0, 0.5f, mDesign.ZAt(0.5f)}});
    for (Vertex& vertex : mWall.Vertices) {
        vertex.Uv.x = distances[size_t(vertex.Uv.x)];
    }
}

void Hull::BuildDeck() {
    const size_t last = mColumns.size() - 1;
    const Column& noseCorner = mColumns[mEndSpans];
    const Column& tailCorner = mColumns[last - mEndSpans];
    const int bulgeEdge = IsPlayersCar(mFineness) ? ResolutionOf(mFineness).EndSpans - 2 : -1;
    const float cowl = mDesign.Cabin ? mDesign.Cabin->Stations[0] : 0;
    Sections sections;
    for (size_t side = mEndSpans; side <= last - mEndSpans; ++side) {
        const Column& edge = mColumns[side];
        const float along = Math::InverseLerp(noseCorner.Z, tailCorner.Z, edge.Z);
        const float bonnet = glm::smoothstep(0.0f, cowl * 0.5f + 0.01f, along) * glm::step(along, cowl + 0.15f);
        sections.emplace_back();
        for (size_t i = 0; i <= mEndSpans; ++i) {
            const Column& nose = mColumns[i];
            const Column& tail = mColumns[last - i];
            // Along the deck's border this gives back the wall's own columns: at the nose corner
            // along is 0 and the offsets rebuild the nose's columns, at the tail the tail's, and
            // at the last i the flank's. BlendSeam needs these points to coincide.
            const Column column{edge.Across *
                                    glm::mix(nose.Across / noseCorner.Across, tail.Across / tailCorner.Across, along),
                                edge.Z + glm::mix(nose.Z - noseCorner.Z, tail.Z - tailCorner.Z, along), 0};
            Vec3 point = Place(column, ResolutionOf(mFineness).Rows.back());
            // Compared as int, since -1 stands for no bulge and as an unsigned number would let
            // all points through.
            if (int(i) <= bulgeEdge) {
                point.y += mDesign.Bulge * bonnet;
            }
            sections.back().push_back(point);
        }
    }
    mDeck = Shapes::Loft(sections, {.Creases = {bulgeEdge, bulgeEdge + 1}, .Inside = Vec3{0, -10, mDesign.ZAt(0.5f)}});
}

void Hull::BlendSeam() {
    for (Vertex& onWall : mWall.Vertices) {
        if (onWall.Uv.y < 0.999f) {
            continue;
        }
        for (Vertex& onDeck : mDeck.Vertices) {
            const Vec3 apart = onWall.Position - onDeck.Position;
            // Within about 0.0003 of each other, and less than about 52 degrees between the
            // normals.
            if (glm::dot(apart, apart) < 1e-7f && glm::dot(onWall.Normal, onDeck.Normal) > SeamCosine) {
                // The deck's wide faces would smear a large change, so the wall gives way.
                onWall.Normal = onDeck.Normal;
            }
        }
    }
}

Vec3 Hull::DeckPoint(float across, float z) const { return Place({across, z, 0}, TopRow); }

float Hull::PlanReach(float z) const {
    const EndDesign& end = EndNear(z);
    const float fromEnd = std::min(mDesign.ZAt(0) - z, z - mDesign.ZAt(1));
    // Runs the corner's ellipse from EndColumns backwards, from z to share of the half width. With
    // the corner at half of it, the result is 0.5 at the very end, 0.933 halfway along the corner
    // and exactly 1 beyond, which AddTub tests for.
    const float into = Math::Clamp01(1 - fromEnd / (end.Corner * CornerStretch));
    return 1 - end.Corner / (mDesign.Width / 2) * (1 - std::sqrt(1 - into * into));
}

Chart Hull::ChartOf(Face face) const {
    switch (face) {
    case Face::eFront: return [this](const Vertex& v) { return Vec2{v.Uv.x, v.Uv.y * mWallHeights.x}; };
    // The charts hold this hull's address and must not outlive it. Front and rear measure along
    // the girth, each from its own middle, so an inlay can run on round the corner.
    case Face::eRear: return [this](const Vertex& v) { return Vec2{mGirth - v.Uv.x, v.Uv.y * mWallHeights.y}; };
    case Face::eSide: return [this](const Vertex& v) { return Vec2{v.Position.z, v.Uv.y * mWallHeights.z}; };
    case Face::eTop: break;
    }
    return Cutting::FromAbove;
}

Vec2 Hull::OnChart(Face face, Vec2 uv) const {
    const float across = uv.x * mDesign.Width / 2;
    switch (face) {
    case Face::eFront: return {across, uv.y * mWallHeights.x};
    case Face::eRear: return {across, uv.y * mWallHeights.y};
    case Face::eSide:
        // With a cabin, 0 and 1 are the front and rear axles, so side fittings keep their place
        // relative to the wheels; without one they are the nose and the tail.
        return {mDesign.Cabin ? glm::mix(mDesign.Axles.front(), mDesign.Axles.back(), uv.x) : mDesign.ZAt(uv.x),
                uv.y * mWallHeights.z};
    case Face::eTop: break;
    }
    return {across, mDesign.ZAt(uv.y)};
}

Vertex Hull::PointOn(Face face, Vec2 uv) const {
    const std::optional<Vertex> point =
        Cutting::Locate(face == Face::eTop ? mDeck : mWall, ChartOf(face), OnChart(face, uv));
    // Fails loudly on a place that the skin does not cover, so callers get a vertex or an
    // exception.
    if (!point) {
        throw std::runtime_error("a part of a vehicle lies off its body");
    }
    return *point;
}

} // namespace vx
