// What the delayed-call system costs per update, in entities with a delayed call: each call registers itself again
// for the frame after next, so that in every update half of the calls come and the other half count down.

#include <benchmark/benchmark.h>

#include "ecs/system_manager.h"
#include "ecs_engine_integration/lifetime/call_later_system.h"
#include "ecs_engine_integration/register_types.h"
#include "ecs_engine_integration/type_lists.h"
#include "platform/scene/engine.h"

namespace {

using namespace Pelko;
using namespace PelkoEcsEngineIntegration;
using Ecs::Entity;

constexpr float frame = 0.25f;

/// Comes again two updates later.
struct Again {
  void operator()(Entity entity) const { entity.AddComponent(CallLaterComp{.timer = frame, .action = Again()}); }
};

void CallLater(benchmark::State& state) {
  platform::Engine engine{{}};
  Ecs::TypeManager::SetTypes(integrationComponents, integrationTags);
  RegisterTypes();
  Ecs::World world(64);
  Ecs::SystemManager manager(world);
  CallLaterSystem& system = manager.AddSystem<CallLaterSystem>({});
  manager.HandleInjections();
  for (int i = 0; i < state.range(); ++i) {
    world.NewEntity().AddComponent(CallLaterComp{.timer = i % 2 == 0 ? 0 : frame, .action = Again()});
  }
  Ecs::DTime::deltaTime = frame;
  for (auto _ : state) system.PreUpdate();
  state.counters["per entity"] = benchmark::Counter(
      static_cast<double>(state.range()), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

BENCHMARK(CallLater)->Name("CallLater")->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
