#pragma once

#include "support/game/running_game.h"

namespace test {

/// The level with the most objects to load and the most triangles to draw.
inline constexpr int busiestLevel = 7;

/// Opens and solves it with its goal and its chest out of reach, so that it pays for as long as it is run.
/// It has paid for a while when this returns, and every pool is full.
void RunBusiestLevel(RunningGame& game);

}  // namespace test
