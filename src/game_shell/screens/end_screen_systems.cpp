#include "game_shell/screens/end_screen_systems.h"

#include "game/saturating.h"
#include "game_shell/logging_failure.h"
#include "game_shell/player_data.h"

namespace PelkoGame::UI {

void EndScreenSystem::Update() {
  // The level can end while the menu opens, and nothing else would close it any more.
  pauseButtonFilter.ForEach(
      [](const PauseButtonComp& button) { button.pauseMenuContainer->SetLocalScale(PauseButtonComp::closedScale); });

  if (buttonFilter.IsEmpty() || loader) return;
  PlayerData::SetCurrency(
      TheGame::Saturating::Add(PlayerData::Currency(), std::exchange(levelState->nChestCurrency, 0)));
  LoggingFailure("Saving the money", PlayerData::Save);
  loader = leave();
}

}  // namespace PelkoGame::UI
