/*
 * Measures two costs of a whole engine: ray casts against colliders that move in every round, and
 * a frame over objects whose components do nothing. Each benchmark makes a temporary profile
 * folder, starts an engine on it and fills the scene before the timed loop begins. The folder is
 * declared before the engine, so it is also destroyed after it.
 */
#include "engine/Engine.h"
#include "engine/core/Random.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Object.h"
#include "engine/storage/Files.h"

#include <benchmark/benchmark.h>

namespace vx {
namespace {

/// 1,000 rays of up to 60 m against 300 boxes along a road, all of which move between rounds. Budget: 0.5 ms.
void RaysAgainstMovingBoxes(benchmark::State& state) {
    const Files::TemporaryFolder profile;
    const Engine engine({.ProfileFolder = profile.Path()});
    RandomStream random;
    const auto onRoad = [&random] { return Vec3{random.Range(-6.0f, 6.0f), 0.5f, random.Range(0.0f, 1200.0f)}; };
    std::vector<Object*> boxes;
    for (int i = 0; i < 300; ++i) {
        Object& box = *boxes.emplace_back(&Object::Create("box"));
        box.SetPosition(onRoad());
        box.SetEuler({0, random.Range(-10.0f, 10.0f), 0});
        box.Add<BoxCollider>(BoxCollider::Desc{.Size = {1.8f, 1.4f, 4.4f}});
    }
    std::vector<Ray> rays;
    for (int i = 0; i < 1000; ++i) {
        rays.push_back({onRoad(), i % 2 == 0 ? Axis::Forward : Axis::Right});
    }
    float step = 0.3f;
    for ([[maybe_unused]] auto round : state) {
        // The sign flips first, so the boxes go back 0.3 m in one round and forward 0.3 m in the
        // next. They stay about where they were placed however many rounds run, yet no round casts
        // against the positions of the round before. The moves are timed together with the casts.
        step = -step;
        for (Object* box : boxes) {
            box->SetPosition(box->Position() + Axis::Forward * step);
        }
        for (const Ray& ray : rays) {
            benchmark::DoNotOptimize(Physics::Raycast(ray.Origin, ray.Direction, 60).Distance);
        }
    }
}
BENCHMARK(RaysAgainstMovingBoxes)->Unit(benchmark::kMicrosecond);

/// A frame of 2,000 objects whose components have nothing to do in it. Budget: 10 µs.
void FrameOfIdleObjects(benchmark::State& state) {
    struct Idle : Component {};
    const Files::TemporaryFolder profile;
    Engine engine({.ProfileFolder = profile.Path()});
    for (int i = 0; i < 2000; ++i) {
        Object::Create("idle").Add<Idle>();
    }
    for ([[maybe_unused]] auto round : state) {
        engine.Frame(1.0f / 60);
    }
}
BENCHMARK(FrameOfIdleObjects)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace vx
