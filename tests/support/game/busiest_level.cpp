/*
 * Plays a level's solution and runs on for 600 frames, with the goal and the price raised
 * beforehand to the largest int.
 */
#include "support/game/busiest_level.h"

#include <limits>

#include "support/game/solutions.h"

namespace test {

void RunBusiestLevel(RunningGame& game) {
  game.OpenLevel(busiestLevel);
  game.Settings().nMoneyNeeded = std::numeric_limits<int>::max();
  game.Settings().prices = {std::numeric_limits<int>::max()};
  game.RunFrames(30);
  Play(game, SolutionOf(busiestLevel));
  game.RunFrames(600);
}

}  // namespace test
