#include "game_shell/screens/end_screen_systems.h"

#include "game_shell/logging_failure.h"
#include "game_shell/player_data.h"

namespace PelkoGame::UI {

void EndScreenSystem::Update() {
  // The level can end while the menu opens, and nothing else would close it any more.
  pauseButtonFilter.ForEach(
      [](const PauseButtonComp& button) { button.pauseMenuContainer->SetLocalScale(PauseButtonComp::closedScale); });

  if (buttonFilter.IsEmpty() || loader) return;
  // What was earned after the level's end, by pickups still in flight.
  PlayerData::Bank(levelState->nChestCurrency);
  LoggingFailure("Saving the money", PlayerData::Save);
  loader = leave();
}

}  // namespace PelkoGame::UI
