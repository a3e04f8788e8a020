#include "content/roads/props/Prop.h"
#include "world/road/RoadLayout.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace vx::Scenery {
namespace {

bool IsInTheWay(const Vertex& vertex) {
    constexpr float AbovePaint = 0.1f;
    constexpr float TallestLorry = 4.5f;
    const Vec3 point = vertex.Position;
    return std::abs(point.x) < PieceSite::HalfWidth - 0.1f && point.y > AbovePaint && point.y < TallestLorry;
}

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

} // namespace
} // namespace vx::Scenery
