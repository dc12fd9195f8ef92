#pragma once

#include <array>

namespace PelkoGame {

struct LevelState {
  /// All that the devices have paid; measured against the goal.
  int nTotalCurrency = 0;
  /// What the chest has not spent of it; banked when the player leaves the level.
  int nChestCurrency = 0;
  bool cameraLocked = false;
};

/// The states of a level, which decide what systems run.
struct States {
  static constexpr int Start = 0;
  static constexpr int Game = 1;
  static constexpr int Paused = 2;
  static constexpr int LevelCompleted = 3;
  static constexpr int LevelFailed = 4;
  static constexpr int Chest = 5;

  static constexpr std::array All{Start, Game, Paused, LevelCompleted, LevelFailed, Chest};
};

}  // namespace PelkoGame
