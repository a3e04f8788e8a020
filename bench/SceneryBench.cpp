/*
 * Times the making of a road's scenery, piece by piece. For each piece a site is filled in from
 * the road's layout and read into a plan, from which come both the sketches at three levels of
 * detail and the lightmap. One benchmark times that whole path, the other only the baking.
 */
#include "content/roads/scenery/Lightmap.h"
#include "content/roads/scenery/Sketch.h"
#include "world/road/RoadLayout.h"

#include <benchmark/benchmark.h>

namespace vx::Scenery {
namespace {

/// A race builds the props and lightmaps of all its road's pieces while it loads.
void BuildRoad(benchmark::State& state, const char* road) {
    const RoadLayout layout = RoadLayout::Load(road);
    for ([[maybe_unused]] auto round : state) {
        size_t triangles = 0;
        for (const RoadLayout::Piece& piece : layout.Pieces) {
            PieceSite site;
            site.Road = road;
            site.Name = piece.Name;
            site.Length = piece.Length;
            const PlanPtr plan = Plan::Read(site);
            for (const Detail detail : {Detail::eClose, Detail::eMiddle, Detail::eDistant}) {
                // The close sketch gets every bit of the mask, the two farther ones eSolid alone.
                Sketch sketch(*plan, detail == Detail::eClose ? ~0U : unsigned{eSolid}, detail);
                for (const Placement& placement : plan->Placements) {
                    sketch.Draw(placement);
                }
                // Three indices make a triangle. The sum starts afresh in each round, so the
                // counter shows one build of the road.
                triangles += sketch.TakeMesh().Indices.size() / 3;
            }
            benchmark::DoNotOptimize(BakeLightmap(*plan, glm::normalize(Vec3{1, 1, -1})));
        }
        state.counters["triangles"] = double(triangles);
    }
}
/// The lightmaps alone, which a race bakes on its helper threads: under a low evening sun, whose shadows are longest.
void BakeRoadLightmaps(benchmark::State& state, const char* road) {
    const RoadLayout layout = RoadLayout::Load(road);
    std::vector<PlanPtr> plans;
    for (const RoadLayout::Piece& piece : layout.Pieces) {
        PieceSite site;
        site.Road = road;
        site.Name = piece.Name;
        site.Length = piece.Length;
        // Plans are read before the timed loop, unlike in BuildRoad, so that only the baking is
        // measured.
        plans.push_back(Plan::Read(site));
    }
    for ([[maybe_unused]] auto round : state) {
        for (const PlanPtr& plan : plans) {
            // The direction rises 0.4 over a level run of about 1.41, some 16 degrees, against 35
            // in BuildRoad.
            benchmark::DoNotOptimize(BakeLightmap(*plan, glm::normalize(Vec3{1, 0.4f, -1})));
        }
    }
}
BENCHMARK_CAPTURE(BakeRoadLightmaps, City, "City")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BuildRoad, City, "City")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BuildRoad, Highway, "Highway")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BuildRoad, Desert, "Desert")->Unit(benchmark::kMillisecond);

} // namespace
} // namespace vx::Scenery
