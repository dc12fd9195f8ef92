// What the entity core costs per entity. Read each case at 100,000 as a multiple of IterateArrays there. The limits:
// Iterate 1.05 in the median of runs and 1.1 in every run, CreateDestroy 100, AddRemove 80, Get 10, DeferredAdd 70. A
// Get among 100,000 may cost at most 2.5 times one among 1,000 in every run: what a lookup reads must stay in the
// cache. SmallArchetypes gives the memory that an archetype of one entity with two ints costs, at most 3 KiB; run it
// alone, so that what earlier cases freed does not hide what it takes.

#include <algorithm>
#include <array>
#include <fstream>
#include <random>
#include <utility>
#include <vector>

#include <benchmark/benchmark.h>
#include <unistd.h>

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

template <int kind>
struct Count : IComponent {
  int value = 0;
};
template <int bit>
struct Bit : ITag {};

/// Tags enough for 2,048 sets.
template <std::size_t... bits>
constexpr auto Bits(std::index_sequence<bits...>) {
  return TypeList<Bit<bits>...>();
}
constexpr int numberOfBits = 11;
template <std::size_t... bits>
std::array<int, sizeof...(bits)> IdsOfBits(std::index_sequence<bits...>) {
  return {TagId<Bit<bits>>::Get()...};
}

int SetTypesAndGetCapacity() {
  TypeManager::SetTypes(TypeList<Position, Velocity, Force, Count<0>, Count<1>>(),
                        Bits(std::make_index_sequence<numberOfBits>()));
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

long ResidentBytes() {
  std::ifstream statm("/proc/self/statm");
  long size = 0, resident = 0;
  statm >> size >> resident;
  return resident * sysconf(_SC_PAGESIZE);
}

/// Archetypes of two ints, each with a set of tags of its own and one entity.
void SmallArchetypes(benchmark::State& state) {
  constexpr int archetypes = 2'000;
  for ([[maybe_unused]] auto round : state) {
    World world(SetTypesAndGetCapacity());
    const std::array values{std::any(Count<0>()), std::any(Count<1>())};
    const std::array ids{ComponentId<Count<0>>::Get(), ComponentId<Count<1>>::Get()};
    const auto bitIds = IdsOfBits(std::make_index_sequence<numberOfBits>());
    const long before = ResidentBytes();
    for (int n = 0; n < archetypes; ++n) {
      std::vector<int> tags;
      for (int bit = 0; bit < numberOfBits; ++bit) {
        if ((n >> bit & 1) != 0) tags.push_back(bitIds[static_cast<std::size_t>(bit)]);
      }
      world.NewEntity().AddTagAndComponents(values, ids, tags);
    }
    state.counters["KiB_per_archetype"] = static_cast<double>(ResidentBytes() - before) / 1024 / archetypes;
  }
}

void Sizes(benchmark::internal::Benchmark* benchmark) { benchmark->Arg(1'000)->Arg(100'000); }

BENCHMARK(IterateArrays)->Apply(Sizes);
BENCHMARK(Iterate)->Apply(Sizes);
BENCHMARK(CreateDestroy)->Apply(Sizes);
BENCHMARK(AddRemove)->Apply(Sizes);
BENCHMARK(Get)->Apply(Sizes);
BENCHMARK(DeferredAdd)->Apply(Sizes);
BENCHMARK(SmallArchetypes)->Iterations(1);

}  // namespace
}  // namespace Pelko::Ecs
