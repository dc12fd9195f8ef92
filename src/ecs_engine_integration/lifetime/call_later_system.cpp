#include "ecs_engine_integration/lifetime/call_later_system.h"

#include <exception>

namespace Pelko::PelkoEcsEngineIntegration {

using Ecs::Entity;

void CallLaterSystem::PreUpdate() {
  std::exception_ptr failure;
  callLaterFilter.ForEach([&](Entity entity, CallLaterComp& call) {
    if (call.timer > 0) {
      call.timer -= Ecs::DTime::deltaTime;
      return;
    }
    called.push_back(entity);
    // Taken out, so that what is left after the pass is either this spent call or a new one.
    const std::function<void(Entity)> action = std::exchange(call.action, {});
    try {
      if (action) action(entity);
    } catch (...) {
      if (!failure) failure = std::current_exception();
    }
  });

  // Only now are the calls that the actions registered in place.
  for (const Entity entity : called) {
    if (!entity.HasComponent<CallLaterComp>()) continue;
    const CallLaterComp& call = entity.GetComponent<CallLaterComp>();
    if (!call.action && call.timer <= 0) entity.RemoveComponent<CallLaterComp>();
  }
  called.clear();
  if (failure) std::rethrow_exception(failure);
}

}  // namespace Pelko::PelkoEcsEngineIntegration
