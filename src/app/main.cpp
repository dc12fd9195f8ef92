#include "game_shell/localization/localization_manager.h"
#include "game_shell/logging_failure.h"
#include "game_shell/register_types.h"
#include "game_shell/scenes/custom_scene_manager.h"
#include "platform/program/program.h"

int main(int argc, char** argv) {
  const auto start = [] {
    PelkoGame::RegisterTypes();
    PelkoGame::SceneManagement::CustomSceneManager::Init();
  };
  // The title that the start screen shows. A table that cannot be read is logged here and keeps the English title.
  const auto translatedTitle = [] {
    std::string title;
    PelkoGame::LoggingFailure("Translating the title", [&] {
      title = TheGame::Scripts::Localization::LocalizationManager::GetText("TITLE", {}, "");
    });
    return title;
  };
  return platform::RunProgram(argc, argv,
                              {.name = "cable-puzzle",
                               .title = "Cable Puzzle",
                               .firstScene = "Preload",
                               .start = start,
                               .translatedTitle = translatedTitle});
}
