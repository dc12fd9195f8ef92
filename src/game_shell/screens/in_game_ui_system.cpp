#include "game_shell/screens/in_game_ui_system.h"

#include "game_shell/localization/localization_manager.h"
#include "game_shell/logging_failure.h"
#include "game_shell/scenes/custom_scene_manager.h"

namespace PelkoGame::UI {

void InGameUISystem::Awake() {
  levelNoTextFilter.ForEach([](const TextComp& label) {
    // A fault in the translations is no reason for the level not to start.
    std::string prefix = "Level";
    LoggingFailure("Translating",
                   [&] { prefix = TheGame::Scripts::Localization::LocalizationManager::GetText("LEVEL", {}, prefix); });
    label.SetText(fmt::format("{} {}", prefix, SceneManagement::CustomSceneManager::currentLevelNo));
  });
  pauseButtonFilter.ForEach(
      [](const PauseButtonComp& button) { button.pauseMenuContainer->SetLocalScale(PauseButtonComp::closedScale); });
}

}  // namespace PelkoGame::UI
