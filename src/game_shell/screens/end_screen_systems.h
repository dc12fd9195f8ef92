#pragma once

#include "game/level/level_state.h"
#include "game_shell/scenes/custom_scene_manager.h"
#include "game_shell/screens/screen_comps.h"

namespace PelkoGame::UI {

/// The button of an end-of-level popup: it banks the chest's money and leaves the level. Further clicks are ignored
/// while that level loads.
class EndScreenSystem : public System {
 public:
  void Wire(Wiring& wiring) override { wiring(buttonFilter, levelState, pauseButtonFilter); }
  void Update() override;

 protected:
  using CustomSceneManager = SceneManagement::CustomSceneManager;

  EndScreenSystem(Filter<> buttonFilter, CustomSceneManager::Loader (*leave)())
      : buttonFilter(std::move(buttonFilter)), leave(leave) {}

 private:
  Filter<> buttonFilter;
  Injected<LevelState> levelState;
  Filter<PauseButtonComp> pauseButtonFilter;
  CustomSceneManager::Loader (*leave)();
  CustomSceneManager::Loader loader;
};

namespace LevelCompleteUI {
class LevelCompleteUISystem final : public EndScreenSystem {
 public:
  LevelCompleteUISystem() : EndScreenSystem(ClickedButtons<ContinueButtonTag>(), CustomSceneManager::LoadNextLevel) {}
};
}  // namespace LevelCompleteUI

namespace LevelFailedUI {
class LevelFailedUISystem final : public EndScreenSystem {
 public:
  LevelFailedUISystem() : EndScreenSystem(ClickedButtons<RestartButtonTag>(), CustomSceneManager::RestartLevel) {}
};
}  // namespace LevelFailedUI

}  // namespace PelkoGame::UI
