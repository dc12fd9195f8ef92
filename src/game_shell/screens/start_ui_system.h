#pragma once

#include "game/level/level_state.h"
#include "game/level/prefab_references.h"
#include "game_shell/screens/screen_comps.h"

namespace PelkoGame::UI::StartUI {

/// Holds a level behind a start screen until that is clicked. The level controller does not register it.
class StartUISystem final : public System {
 public:
  void Wire(Wiring& wiring) override { wiring(continueButtonClicked, prefabReferences); }

  void Awake() override { GameObjectEntity::CreateEntity(*world, *prefabReferences->startUI); }

  void Update() override {
    continueButtonClicked.ForEach([&](Entity screen) {
      screen.Destroy();
      manager->ChangeState(States::Game);
    });
  }

 private:
  Filter<> continueButtonClicked = ClickedButtons<ContinueButtonTag>();
  Injected<PrefabReferences> prefabReferences;
};

}  // namespace PelkoGame::UI::StartUI
