#pragma once

#include <string_view>

#include "support/game/running_game.h"

namespace test {

inline constexpr int lastLevel = 24;

/// Carries out moves through the pointer. They are separated by ';' and name objects of the scene:
///
///     plug ITEM TARGET     the item's plug into the target's first outlet; TARGET/2 is its second
///     merge ITEM PARTNER
///     move ITEM X Y
///     pan X Y              the camera, by that much
///     await ITEM           until the chest has brought it
///
/// What the chest or a merge brings is named after its template. A move that cannot be made throws.
void Play(RunningGame& game, std::string_view moves);

/// The moves that win a level from 1 to lastLevel, given time.
std::string_view SolutionOf(int levelNo);

}  // namespace test
