// What the entity core costs per entity. Read each case at 100,000 as a multiple of IterateArrays there. The limits:
// Iterate 1.05 in the median of runs and 1.1 in every run, CreateDestroy 100, AddRemove 80, Get 10, DeferredAdd 70. A
// Get among 100,000 may cost at most 2.5 times one among 1,000 in every run: what a lookup reads must stay in the
// cache.

#include <algorithm>
#include <random>
#include <vector>

#include <benchmark/benchmark.h>

#include "ecs/type_manager.h"
#include "ecs/wiring.h"

namespace Pelko::Ecs {
namespace {

template <int kind>
struct Triple : IComponent {
  float x = 1, y = 2, z = 3;
};
using Position = Triple<0>;
using Velocity = Triple<1>;
using Force = Triple<2>;

void Integrate(Position& position, const Velocity& velocity) {
  constexpr float dt = 1 / 60.0f;
  position.x += velocity.x * dt;
  position.y += velocity.y * dt;
  position.z += velocity.z * dt;
}

int SetTypesAndGetCapacity() {
  TypeManager::SetTypes(TypeList<Position, Velocity, Force>(), TypeList<>());
  return 64;
}

/// A world of as many moving entities as the case asks for.
struct Crowd {
  explicit Crowd(const benchmark::State& state) : entities(static_cast<std::size_t>(state.range())) {
    Wiring wiring(world);
    wiring(moving, forced);
    Populate();
  }

  void Populate() {
    for (Entity& entity : entities) {
      entity = world.NewEntity();
      entity.AddComponent(Position());
      entity.AddComponent(Velocity());
    }
  }

  void DestroyAll() {
    for (const Entity& entity : entities) entity.Destroy();
  }

  World world{SetTypesAndGetCapacity()};
  Filter<Position, Velocity> moving;
  Filter<Force> forced;
  std::vector<Entity> entities;
};

template <class Work>
void Measure(benchmark::State& state, Work work) {
  for ([[maybe_unused]] auto round : state) {
    work();
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * state.range());
}

void IterateArrays(benchmark::State& state) {
  std::vector<Position> positions(static_cast<std::size_t>(state.range()));
  std::vector<Velocity> velocities(positions.size());
  benchmark::DoNotOptimize(positions.data());
  benchmark::DoNotOptimize(velocities.data());
  Measure(state, [&] {
    for (std::size_t i = 0; i < positions.size(); ++i) Integrate(positions[i], velocities[i]);
  });
}

void Iterate(benchmark::State& state) {
  Crowd crowd(state);
  Measure(state, [&] {
    crowd.moving.ForEach([](Position& position, const Velocity& velocity) { Integrate(position, velocity); });
  });
}

void CreateDestroy(benchmark::State& state) {
  Crowd crowd(state);
  crowd.DestroyAll();
  Measure(state, [&] {
    crowd.Populate();
    crowd.DestroyAll();
  });
}

void AddRemove(benchmark::State& state) {
  Crowd crowd(state);
  Measure(state, [&] {
    for (const Entity& entity : crowd.entities) entity.AddComponent(Force());
    for (const Entity& entity : crowd.entities) entity.RemoveComponent<Force>();
  });
}

void Get(benchmark::State& state) {
  Crowd crowd(state);
  std::shuffle(crowd.entities.begin(), crowd.entities.end(), std::mt19937(1));
  Measure(state, [&] {
    float sum = 0;
    for (const Entity& entity : crowd.entities) sum += entity.GetComponent<Position>().x;
    benchmark::DoNotOptimize(sum);
  });
}

void DeferredAdd(benchmark::State& state) {
  Crowd crowd(state);
  Measure(state, [&] {
    crowd.moving.ForEach([](Entity entity) { entity.AddComponent(Force()); });
    state.PauseTiming();
    crowd.forced.RemoveComponentAll<Force>();
    state.ResumeTiming();
  });
}

void Sizes(benchmark::internal::Benchmark* benchmark) { benchmark->Arg(1'000)->Arg(100'000); }

BENCHMARK(IterateArrays)->Apply(Sizes);
BENCHMARK(Iterate)->Apply(Sizes);
BENCHMARK(CreateDestroy)->Apply(Sizes);
BENCHMARK(AddRemove)->Apply(Sizes);
BENCHMARK(Get)->Apply(Sizes);
BENCHMARK(DeferredAdd)->Apply(Sizes);

}  // namespace
}  // namespace Pelko::Ecs
