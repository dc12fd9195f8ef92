#pragma once

#include <optional>

#include "game_shell/player_data.h"
#include "game_shell/scenes/custom_scene_manager.h"
#include "platform/scene/scene.h"
#include "platform/ui/button.h"
#include "support/game/game_fixture.h"

namespace test {

/// The game with another level list: every entry is a bare board with a chest, whose one item costs `chestPrice`.
class ShellFixture : public GameFixture {
 protected:
  using CustomSceneManager = PelkoGame::SceneManagement::CustomSceneManager;
  using States = PelkoGame::States;

  static constexpr int chestPrice = 37;

  ShellFixture();

  /// Entry i is the scene "Level<i>", which holds an object "entry <i>".
  void WriteLevels(int count);
  /// At once, without the loading popup. `moreChildren` is a list of objects, without its brackets.
  void StartLevel(int levelNo = 1, std::string_view moreChildren = {});
  void FinishLoading();
  /// Which entry of the level list is on screen.
  static std::optional<int> EntryOnScreen();

  Pelko::Ecs::SystemManager& Manager() const { return *game.Controller().manager; }

  /// Sets the chest's money to its price, which the chest spends half a second later.
  void FillChest();
  /// Both run until the popup has come to rest.
  void Win();
  void Lose();

  /// A press and a release, a frame each. Points are pixels from the bottom left.
  void Tap(const platform::Vector2& point);
  /// On the middle of an interface element, so that whatever covers it takes the tap.
  void Tap(const platform::Behaviour& element);
  template <class T>
  void TapThe() {
    Tap(*platform::Scene::FindFirst<T>());
  }
  /// Taps the pause button and waits for the menu.
  void ToggleMenu();
  static bool MenuIsOpen();

  /// What a new start would read.
  static PelkoLib::DataManagement::SaveFile Saved();
  std::string SavedPreferences() const { return game.folder.Read("data/preferences.json"); }
  /// From here on neither the player's data nor the preferences can be written.
  void BreakTheDisk();

  /// The analytics reports so far, such as "level_started 7".
  std::vector<std::string> Reports() const;
};

}  // namespace test
