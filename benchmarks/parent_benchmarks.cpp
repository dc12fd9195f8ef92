// What the parent system costs per update, in entities that follow a parent: a fan of children under one parent, and
// one long chain whose rows run deepest first. The cost must grow in step with the entities: at most 15 times from a
// fan of 1,000 to one of 10,000.

#include <optional>
#include <vector>

#include <benchmark/benchmark.h>

#include "ecs/system_manager.h"
#include "ecs_engine_integration/register_types.h"
#include "ecs_engine_integration/transform/entity_extensions.h"
#include "ecs_engine_integration/type_lists.h"
#include "platform/scene/engine.h"

namespace {

using namespace Pelko;
using namespace PelkoEcsEngineIntegration;
using Ecs::Entity;

/// A world with a parent system, and as many entities on objects of their own as the case asks for, plus one.
struct Family {
  explicit Family(const benchmark::State& state) : entities(static_cast<std::size_t>(state.range()) + 1) {
    Ecs::TypeManager::SetTypes(integrationComponents, integrationTags);
    RegisterTypes();
    world.emplace(64);
    manager.emplace(*world);
    system = &manager->AddSystem<ParentSystem>({});
    manager->HandleInjections();
    for (Entity& entity : entities) entity = GameObjectEntity::CreateEntity(*world);
  }

  platform::Engine engine{{}};
  std::optional<Ecs::World> world;
  std::optional<Ecs::SystemManager> manager;
  ParentSystem* system = nullptr;
  std::vector<Entity> entities;
};

void Run(benchmark::State& state, Family& family) {
  for (auto _ : state) family.system->Update();
  state.counters["per entity"] =
      benchmark::Counter(static_cast<double>(family.entities.size() - 1),
                         benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

/// Children of the first entity.
void Fan(benchmark::State& state) {
  Family family(state);
  for (std::size_t i = 1; i < family.entities.size(); ++i) {
    family.entities[i].AddComponent(ParentComp{{}, family.entities[0], {0, 1, 0}, {}});
  }
  Run(state, family);
}

/// Each entity follows the one made after it, so that the rows run deepest first.
void Chain(benchmark::State& state) {
  Family family(state);
  for (std::size_t i = 0; i + 1 < family.entities.size(); ++i) {
    family.entities[i].AddComponent(ParentComp{{}, family.entities[i + 1], {0, 1, 0}, {}});
  }
  Run(state, family);
}

BENCHMARK(Fan)->Name("Parents/Fan")->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(Chain)->Name("Parents/Chain")->Arg(5000)->Arg(50000)->Unit(benchmark::kMicrosecond);

}  // namespace
