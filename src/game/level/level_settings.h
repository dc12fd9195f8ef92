#pragma once

#include <memory>
#include <vector>

#include "game/chest/item_scriptable.h"

namespace PelkoGame {

struct LevelSettings {
  static void Describe(TypeBuilder<LevelSettings>& type);

  /// What the chest hands out, in order.
  std::vector<std::shared_ptr<TheGame::Scripts::Chest::ItemScriptable>> items;
  /// By item; the last price stands for all later ones.
  std::vector<int> prices;
  int nMoneyNeeded = 0;
  bool tutorial = false;
};

/// Carries the settings into a level's scene.
struct LevelSettingsMono final : platform::Behaviour {
  static void Describe(TypeBuilder<LevelSettingsMono>& type);

  LevelSettings levelSettings;
};

}  // namespace PelkoGame
