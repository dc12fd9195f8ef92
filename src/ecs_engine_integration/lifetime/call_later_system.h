#pragma once

#include <functional>
#include <vector>

#include "ecs/system.h"
#include "ecs_engine_integration/entity_faults.h"

namespace Pelko::PelkoEcsEngineIntegration {

struct CallLaterComp : Ecs::IComponent {
  float timer = 0;  ///< Seconds left. The call comes in the frame after the one that uses them up.
  std::function<void(Ecs::Entity)> action;
};

/// An action may register a new call, on its own entity or another: that call is kept. An action that throws is not
/// called again, unless it registered a new call, and the others of the pass still are. Failures are reported as
/// EntityFaults reports them: once while they last, which for a call that registers itself again spans the updates in
/// which it only counts down.
class CallLaterSystem final : public Ecs::System {
 public:
  void Wire(Ecs::Wiring& wiring) override { wiring(callLaterFilter); }
  void PreUpdate() override;

 private:
  Ecs::Filter<CallLaterComp> callLaterFilter;
  std::vector<Ecs::Entity> called;  ///< Those of this pass whose call came.
  EntityFaults faults;              ///< Actions that threw.
};

}  // namespace Pelko::PelkoEcsEngineIntegration
