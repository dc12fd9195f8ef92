#include "game_shell/register_types.h"
#include "game_shell/scenes/custom_scene_manager.h"
#include "platform/program/program.h"

int main(int argc, char** argv) {
  const auto start = [] {
    PelkoGame::RegisterTypes();
    PelkoGame::SceneManagement::CustomSceneManager::Init();
  };
  return platform::RunProgram(
      argc, argv, {.name = "cable-puzzle", .title = "Cable Puzzle", .firstScene = "Preload", .start = start});
}
