#pragma once

#include <array>

#include "game/cable/area_grid.h"
#include "game/cable/cable_comp.h"
#include "game/cable/cable_renderer_comp.h"
#include "game/power/outlet_comps.h"
#include "game/power/power_state.h"
#include "platform/math/geometry.h"

namespace TheGame::Scripts::Cable {

/// Simulates the ropes and draws them. It runs before PowerSystem, so it shows last frame's power.
///
/// The ropes move at the fixed rate, but the fixed steps are only counted, and replayed in the frame's update: there
/// they come after the game input, and so follow this frame's finger.
class CableSystem final : public System {
 public:
  void Wire(Wiring& wiring) override {
    wiring(cableFilter, cableRendererFilter, powerState, sourceFilter, multiOutletFilter);
  }

  void PreAwake() override;
  void FixedUpdate() override { ++nFixedUpdate; }
  void Update() override;

  /// One step of every rope.
  void Step(float deltaTime);

  /// Pins the first particle to the owner; while the plug is held, the last where the finger pulls it; and while the
  /// cable is plugged, the last two to the outlet.
  static void HardConstraints(CableComp& cableComp);

 private:
  static constexpr float drag = 0.025f;
  static inline const Vector3 Gravity{0, -20, 0};

  Filter<CableComp> cableFilter;
  Filter<CableComp, CableRendererComp> cableRendererFilter;
  Injected<Power::PowerState> powerState;
  Filter<Outlet::SourceOutletComp> sourceFilter;
  Filter<Outlet::MultiOutletComp> multiOutletFilter;
  /// The boxes of the numbers of the sources and multi-outlets, which the power labels keep clear of.
  AreaGrid numbers;
  std::array<platform::Plane, 6> frustumPlaneBuffer;
  int nFixedUpdate = 0;
};

}  // namespace TheGame::Scripts::Cable
