#pragma once

#include <functional>
#include <vector>

#include "ecs/system.h"

namespace Pelko::PelkoEcsEngineIntegration {

struct CallLaterComp : Ecs::IComponent {
  float timer = 0;  ///< Seconds left. The call comes in the frame after the one that uses them up.
  std::function<void(Ecs::Entity)> action;
};

/// An action may register a new call, on its own entity or another: that call is kept. An action that throws is not
/// called again, and the others of the pass still are; the first exception is thrown after the pass.
class CallLaterSystem final : public Ecs::System {
 public:
  void Wire(Ecs::Wiring& wiring) override { wiring(callLaterFilter); }
  void PreUpdate() override;

 private:
  Ecs::Filter<CallLaterComp> callLaterFilter;
  std::vector<Ecs::Entity> called;  ///< Those of this pass whose call came.
};

}  // namespace Pelko::PelkoEcsEngineIntegration
