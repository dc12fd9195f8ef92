#pragma once

#include <vector>

#include "game/power/outlet_comps.h"
#include "game/power/power_state.h"

namespace TheGame::Scripts::Power {

/// Works out every cable's power anew each frame, breadth first from each source. A cable keeps the first power that
/// reaches it, which also ends any loop.
class PowerSystem final : public System {
 public:
  void Wire(Wiring& wiring) override { wiring(sourceOutletFilter, powerState); }
  void Update() override;

 private:
  void Offer(const std::vector<Entity>& outlets, float power);
  void Feed(Entity outlet, float power);

  Filter<Outlet::SourceOutletComp> sourceOutletFilter;
  Injected<PowerState> powerState;
  // One queue in two columns. Entries stay until the source is done, so that the storage is reused.
  std::vector<Entity> outletQue;
  std::vector<float> powerQue;
};

}  // namespace TheGame::Scripts::Power
