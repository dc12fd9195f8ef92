#include "ecs_engine_integration/lifetime/call_later_system.h"

namespace Pelko::PelkoEcsEngineIntegration {

using Ecs::Entity;

void CallLaterSystem::PreUpdate() {
  called.clear();  // Also of a pass that a fault cut short.
  faults.RunPass([&] {
    callLaterFilter.ForEach([&](Entity entity, CallLaterComp& call) {
      if (call.timer > 0) {
        call.timer -= Ecs::DTime::deltaTime;
        faults.Spare(entity);  // A call that failed and came again keeps its fault until it is due.
        return;
      }
      called.push_back(entity);
      // Taken out, so that what is left after the pass is either this spent call or a new one.
      const std::function<void(Entity)> action = std::exchange(call.action, {});
      if (action) faults.Guard(entity, [&] { action(entity); });
    });

    // Only now are the calls that the actions registered in place.
    for (const Entity entity : called) {
      if (!entity.HasComponent<CallLaterComp>()) continue;
      const CallLaterComp& call = entity.GetComponent<CallLaterComp>();
      if (!call.action && call.timer <= 0) entity.RemoveComponent<CallLaterComp>();
    }
  });
}

}  // namespace Pelko::PelkoEcsEngineIntegration
