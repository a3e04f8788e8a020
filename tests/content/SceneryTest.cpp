/*
 * Loads the pieces of three roads, makes each piece's plan of props and draws every placement by
 * itself, so that a failure names the road, piece and prop at fault. The vertices of each drawing
 * are then held against the space that traffic needs. A second test asks for the shop print at one
 * lot after another along a street and compares near ones.
 */
#include "content/roads/props/Prop.h"
#include "world/road/RoadLayout.h"

#include <algorithm>
#include <array>
#include <gtest/gtest.h>

namespace vx::Scenery {
namespace {

bool IsInTheWay(const Vertex& vertex) {
    constexpr float AbovePaint = 0.1f;
    constexpr float TallestLorry = 4.5f;
    const Vec3 point = vertex.Position;
    // Both bounds are strict and the sides are drawn in by 0.1, so what stands on the road's very
    // edge, lies flat as paint or hangs at 4.5 or higher does not count.
    return std::abs(point.x) < PieceSite::HalfWidth - 0.1f && point.y > AbovePaint && point.y < TallestLorry;
}

// A NaN or an infinity in either vector carries through the sum and the length, so one test covers
// six numbers.
bool IsBroken(const Vertex& vertex) { return !std::isfinite(glm::length(vertex.Position + vertex.Normal)); }

TEST(Scenery, EveryPropIsSoundAndKeepsOutOfTheTraffic) {
    for (const char* road : {"City", "Highway", "Desert"}) {
        for (const RoadLayout::Piece& piece : RoadLayout::Load(road).Pieces) {
            PieceSite site;
            site.Road = road;
            site.Name = piece.Name;
            site.Length = piece.Length;
            if (const DataNode tunnel = piece.Data["tunnel"]) {
                site.Tunnel = Stretch{tunnel.Vector2().x, tunnel.Vector2().y};
            }
            const PlanPtr plan = Plan::Read(site);
            for (const Placement& placement : plan->Placements) {
                SCOPED_TRACE(testing::Message() << road << " " << piece.Name << " " << placement.What->Name);
                Sketch shown(*plan, placement.What->Layers, Detail::eClose);
                // This sketch takes the complement of the listed layers, so whatever lands in it
                // was drawn on a layer the prop left out.
                Sketch lost(*plan, ~placement.What->Layers, Detail::eClose);
                shown.Draw(placement);
                lost.Draw(placement);
                const MeshData mesh = shown.TakeMesh();
                EXPECT_TRUE(std::ranges::none_of(mesh.Vertices, IsInTheWay));
                EXPECT_TRUE(std::ranges::none_of(mesh.Vertices, IsBroken));
                EXPECT_TRUE(lost.TakeMesh().Vertices.empty()) << "It draws on a layer that it does not list";
            }
        }
    }
}

// Shops and neon signs down a street, and across it: no two near ones share a title, and all eight turn up.
TEST(Scenery, NearPrintsNeverShareADesign) {
    constexpr float Lot = 9;
    Placement right;
    right.Position = {20, 0, 35};
    Placement left = right;
    left.Position.x = -20;
    left.Side = -1;
    std::array<int, 8> seen{};
    for (int slot = -120; slot < 120; ++slot) {
        const float z = (float(slot) + 0.5f) * Lot;
        const int here = PrintAlong(right, z, Lot);
        // These must stop the test, as the number is next used as an index into the eight
        // counters.
        ASSERT_GE(here, 0);
        ASSERT_LT(here, 8);
        ++seen[size_t(here)];
        for (int apart = 1; apart <= 4; ++apart) {
            EXPECT_NE(here, PrintAlong(right, z + float(apart) * Lot, Lot))
                << "at " << z << ", " << apart << " lots on";
        }
        EXPECT_NE(here, PrintAlong(left, z, Lot)) << "across the road at " << z;
    }
    EXPECT_TRUE(std::ranges::none_of(seen, [](int count) { return count == 0; }));
}

} // namespace
} // namespace vx::Scenery
