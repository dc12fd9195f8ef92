#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game_shell/scenes/level_list.h"
#include "platform/scene/behaviour.h"

namespace PelkoGame::SceneManagement {

/// Which level is on, and the way to the others. A request that fails changes nothing. One load runs at a time: a
/// request made while another is under way is refused, with a warning, and its Loader is empty.
class CustomSceneManager {
 public:
  /// Shows the loading popup, loads a scene behind it, and then removes both the popup and itself.
  class SceneLoaderMono final : public platform::Behaviour {
   public:
    std::string sceneName;
    /// What `currentLevelNo` goes back to when the scene cannot be loaded.
    int levelNoOnFailure = 0;

   private:
    void OnCreate() override;
    void OnStart() override { StartRoutine(Load()); }
    platform::Coroutine Load();
    void GiveUp();
  };

  /// Alive for as long as the loading lasts.
  using Loader = platform::Ref<SceneLoaderMono>;

  static constexpr float FakeLoadingDuration = 0.5f;

  /// Before the first scene.
  static void Init();

  /// A number past the list's end plays one of its later levels, in an order that is shuffled but always the same.
  /// Throws for a negative number or an empty list.
  static Loader LoadLevelScene(int levelNo);
  static Loader LoadNextLevel();
  static Loader RestartLevel() { return LoadLevelScene(currentLevelNo); }
  static Loader LoadLastUnlockedLevel();
  static Loader LoadScene(std::string sceneName);

  static int LastUnlockedLevel();
  static void SetLastUnlockedLevel(int value);
  /// Also saves, and so may throw.
  static void UnlockNextLevel();

  /// The default list, or the one that `changedLevelOrder` makes of it.
  static std::shared_ptr<LevelListScriptable> LoadLevelList();
  /// Nothing when there is no order, or a piece of it is no number.
  static std::optional<std::vector<int>> ParseLevelOrder();

  /// The level on screen, or being loaded.
  static inline int currentLevelNo = 0;
  /// Indices into the default list, separated by commas, for levels 1, 2 and so on.
  static inline std::optional<std::string> changedLevelOrder;

 private:
  static int RandomLevelIndex(int levelNo, int listLength);

  /// The load under way, if any; empty once its loader is gone.
  static inline Loader loading;

  static inline std::vector<int> randomLevels;
  static inline std::shared_ptr<LevelListScriptable> changedLevelList;
};

}  // namespace PelkoGame::SceneManagement
