/*
 * Times a physics step and a sphere query in a scene that holds only box colliders. Each case
 * makes an engine, lays out the boxes untimed and then repeats its call; running at 30 and at
 * 3,000 boxes shows how the cost grows.
 */
#include <array>

#include <benchmark/benchmark.h>

#include "platform/physics/colliders.h"
#include "platform/physics/physics.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene.h"
#include "platform/types/type_builder.h"

namespace {

using namespace platform;

// Rows of 50, 2 apart: box 49 lies at (98, 0, 0) and box 50 starts the next row at (0, 2, 0).
void LayOutBoxes(std::int64_t count) {
  for (int i = 0; i < count; ++i)
    Scene::Create().Add<BoxCollider>().GetTransform().SetPosition({i % 50 * 2, i / 50 * 2, 0});
}

void StepWithoutBodies(benchmark::State& state) {
  Engine engine({});
  LayOutBoxes(state.range(0));
  for (auto _ : state) {
    Physics::Step(0.02f);
    Physics2D::Step(0.02f);
  }
}

void OverlapSphere(benchmark::State& state) {
  Engine engine({});
  LayOutBoxes(state.range(0));
  std::array<Ref<Collider>, 16> hits;
  // The nearest box centre is that of box 1, at (2, 0, 0), whatever the count.
  for (auto _ : state) benchmark::DoNotOptimize(Physics::OverlapSphere({2, 0.6f, 0}, 0.25f, hits, LayerMask::All()));
}

BENCHMARK(StepWithoutBodies)->Name("Physics/StepWithoutBodies")->Arg(30)->Arg(3000);
BENCHMARK(OverlapSphere)->Name("Physics/OverlapSphere")->Arg(30)->Arg(3000);

}  // namespace
