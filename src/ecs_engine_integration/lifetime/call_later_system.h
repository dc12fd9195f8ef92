#pragma once

#include <functional>

#include "ecs/system.h"

namespace Pelko::PelkoEcsEngineIntegration {

struct CallLaterComp : Ecs::IComponent {
  float timer = 0;  ///< Seconds left. The call comes in the frame after the one that uses them up.
  std::function<void(Ecs::Entity)> action;
};

class CallLaterSystem final : public Ecs::System {
 public:
  void Wire(Ecs::Wiring& wiring) override { wiring(callLaterFilter); }

  void PreUpdate() override {
    callLaterFilter.ForEach([](Ecs::Entity entity, CallLaterComp& call) {
      if (call.timer > 0) {
        call.timer -= Ecs::DTime::deltaTime;
        return;
      }
      if (call.action) call.action(entity);
      entity.RemoveComponent<CallLaterComp>();
    });
  }

 private:
  Ecs::Filter<CallLaterComp> callLaterFilter;
};

}  // namespace Pelko::PelkoEcsEngineIntegration
