#pragma once

#include <filesystem>
#include <functional>
#include <string_view>
#include <vector>

#include "game/level/level_settings.h"
#include "game_shell/level_controller.h"
#include "platform/scene/engine.h"
#include "support/paths.h"

namespace test {

/// The whole game without a window, on the real assets and with a data folder of its own. No scene is open at first.
class RunningGame {
 public:
  static constexpr float frameTime = 1 / 30.0f;

  /// With `data` it goes on from that folder, as a second start would.
  explicit RunningGame(const std::filesystem::path& data = {});

  /// From the first scene, as the program does, until the loading popup has gone.
  void Boot();
  /// Ends the run and starts a new engine on the same folders, as the program's next start would.
  void Restart();
  /// Through the loading popup, until it has gone.
  void OpenLevel(int levelNo);
  /// Opens a scene written on the spot, which may use any of the game's templates, and runs one frame.
  void OpenScene(std::string_view json);
  /// Adds or replaces a file for this game alone. Do it before the file is first read.
  void WriteAsset(const std::filesystem::path& file, std::string_view text);

  void RunFrames(int count = 1);
  /// False when `done` has not come true within that much game time.
  bool RunUntil(const std::function<bool()>& done, float seconds = 10);
  bool IsLoading() const;

  // Of the level that is open.
  PelkoGame::LevelController& Controller() const;
  PelkoGame::LevelSettings& Settings() const;
  int State() const { return Controller().manager->State(); }

  /// An object that the level's systems share, such as its LevelState.
  template <class T>
  T& Shared() const {
    Pelko::Ecs::Injected<T> slot;
    Pelko::Ecs::Wiring(*Controller().world, Controller().manager->Injections())(slot);
    return *slot;
  }

  template <class Comp>
  std::vector<Pelko::Ecs::Entity> EntitiesWith() const {
    return EntitiesWith(Pelko::Ecs::ComponentId<Comp>::Get());
  }

  /// The entity of the active object of that name, or of what lies at a path under it: "lamp", "source/Outlet1".
  /// For an object that is no entity, such as a fixed piece, it is the first under it. Throws when there is none.
  static Pelko::Ecs::Entity Find(std::string_view path);

  /// Called after every frame that this class or a Player runs.
  std::function<void()> afterFrame;

  TempDir folder;
  platform::Engine engine;

 private:
  std::vector<Pelko::Ecs::Entity> EntitiesWith(int componentId) const;

  int scenesWritten = 0;
  mutable platform::Ref<PelkoGame::LevelController> controller;
};

}  // namespace test
