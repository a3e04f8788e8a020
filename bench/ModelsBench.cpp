#include "toolkit/body/Bodywork.h"

#include <benchmark/benchmark.h>

namespace vx {
namespace {

/// The garage builds a car in the frame in which it first shows, and a race builds its traffic likewise.
void BuildBody(benchmark::State& state, const char* name, Fineness fineness) {
    const Design design = Design::Load(name);
    for ([[maybe_unused]] auto round : state) {
        Bodywork body = Bodywork::Build(design, fineness);
        for (int part = 0; part < int(CarPart::eShadow); ++part) {
            benchmark::DoNotOptimize(body[CarPart(part)].ToMesh());
        }
    }
}
BENCHMARK_CAPTURE(BuildBody, Player, "cars/Giulia", Fineness::eHero)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BuildBody, Traffic, "traffic/VW_CC_2013", Fineness::eNear)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace vx
