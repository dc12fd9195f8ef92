// What the tween system costs per update, in entities that tween: each plays two timelines side by side, one of which
// completes a step in every update.

#include <benchmark/benchmark.h>

#include "ecs/system_manager.h"
#include "ecs_engine_integration/type_lists.h"
#include "platform/scene/engine.h"
#include "tween/register_types.h"
#include "tween/tween_extensions.h"

namespace {

using namespace Pelko;
using namespace PelkoEcsEngineIntegration;
using Ecs::Entity;

void Tweens(benchmark::State& state) {
  platform::Engine engine{{}};
  Ecs::TypeManager::SetTypes(integrationComponents + Ecs::TypeList<Tween::TweenComp>(), integrationTags);
  Tween::RegisterTypes();
  Ecs::World world(64);
  Ecs::SystemManager manager(world);
  Tween::TweenSystem& system = manager.AddSystem<Tween::TweenSystem>({});
  manager.HandleInjections();
  constexpr float frame = 0.25f;
  for (int i = 0; i < state.range(); ++i) {
    const Entity entity = GameObjectEntity::CreateEntity(world);
    // Each move lasts exactly one update's time, so one ends in every update and the loop starts
    // the pair again. The scaling would take 1e9 / 0.25 = 4 billion updates, so it stays under way
    // throughout.
    Tween::Tween(entity, false, Tween::TimeLine::LoopType::Loop)
        .Move(frame, {1, 0, 0}, Tween::Easing::Linear)
        .Move(frame, {-1, 0, 0}, Tween::Easing::Linear)
        .And()
        .ScaleTo(1e9f, platform::Vector3(2), Tween::Easing::Linear)
        .Start();
  }
  // No frame loop runs here to set the time step, so it is set by hand, and must equal the length
  // of a move.
  Ecs::DTime::deltaTime = frame;
  for (auto _ : state) system.Update();
  // The rate is entities times updates per second, and inverting it gives the time for one entity
  // in one update: 1,000 entities in 50 microseconds read as 50 ns.
  state.counters["per entity"] = benchmark::Counter(
      static_cast<double>(state.range()), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

BENCHMARK(Tweens)->Name("Tweens")->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
