#pragma once

#include <string>
#include <vector>

#include "platform/fwd.h"
#include "platform/types/creatable.h"

namespace PelkoGame::SceneManagement {

struct LevelScene {
  static void Describe(platform::TypeBuilder<LevelScene>& type);

  const std::string& ScenePath() const { return scenePath; }
  void SetScenePath(std::string value) { scenePath = std::move(value); }
  operator const std::string&() const { return scenePath; }

  void OnBeforeSerialize() {}
  void OnAfterDeserialize() {}

  std::string scenePath;
};

/// A level's number is its index. Play begins at 1; only the console reaches 0.
struct LevelListScriptable final : platform::Asset {
  static void Describe(platform::TypeBuilder<LevelListScriptable>& type);

  std::vector<LevelScene> levels;
};

}  // namespace PelkoGame::SceneManagement
