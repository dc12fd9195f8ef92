#pragma once

#include "support/game/running_game.h"

namespace test {

/// Knows what must hold after every frame, whatever the player has done.
class Referee {
 public:
  /// What it has seen happen, to tell whether a run got anywhere.
  struct Tally {
    int poweredFrames = 0;
    int merges = 0;
    int reveals = 0;
    int pauses = 0;
    int wins = 0;
  };

  Referee(const RunningGame& game, Tally& tally) : game(game), tally(tally) {}

  /// Call it after each frame. Throws std::logic_error, naming the rule that is broken.
  void Check(float frameTime);

 private:
  void CheckNumbers() const;
  void CheckPlugs() const;
  void CheckPower() const;
  void CheckNothingIsLeftHeld() const;
  void CheckState(float frameTime);

  const RunningGame& game;
  Tally& tally;
  platform::Ref<PelkoGame::LevelController> level;
  std::size_t items = 0;
  int state = 0;
  float secondsInState = 0;
  bool won = false;
};

}  // namespace test
