#pragma once

#include <string_view>
#include <unordered_set>

#include "game/device/device_comps.h"
#include "game/level/level_state.h"
#include "game/level/prefab_references.h"
#include "game/power/power_state.h"

namespace TheGame::Scripts::Device {

/// Pays out the income of powered devices. Runs before PowerSystem, so it sees last frame's power.
class DeviceSystem final : public System {
 public:
  void Wire(Wiring& wiring) override {
    wiring(prefabReferences, powerState, deviceFilter, deviceBarFilter, moneyFilter, levelState);
  }

  void Update() override {
    RaiseMoneyLabels();
    PayOut();
    FillBars();
  }

 private:
  void RaiseMoneyLabels();
  void PayOut();
  void FillBars();
  /// True when the device can be served; otherwise it is skipped, with an error the first time.
  bool IsWhole(Entity device, bool referenceLives, std::string_view reference);

  Injected<PelkoGame::PrefabReferences> prefabReferences;
  Injected<Power::PowerState> powerState;
  Filter<DeviceComp> deviceFilter;
  Filter<DeviceBarComp, DeviceComp> deviceBarFilter;
  Filter<MoneyParticleComp, TransformComp> moneyFilter;
  Injected<PelkoGame::LevelState> levelState;
  std::unordered_set<Entity> brokenDevices;
};

}  // namespace TheGame::Scripts::Device
