#include "game_shell/level_end_system.h"

#include "game/goal/level_events.h"
#include "game_shell/logging_failure.h"
#include "game_shell/player_data.h"
#include "game_shell/scenes/custom_scene_manager.h"
#include "game_shell/services/analytics.h"
#include "pelkolib/coroutines/wait.h"

namespace TheGame {

using PelkoGame::States;
using PelkoGame::SceneManagement::CustomSceneManager;
namespace AnalyticsService = Scripts::Services::AnalyticsService;

void LevelEndSystem::Awake() { AnalyticsService::SendLevelStarted(CustomSceneManager::currentLevelNo); }

void LevelEndSystem::Update() {
  if (levelCompleted) return;
  // The counter already shows the chest money as the player's, and a player may leave from the end screen.
  if (HasEvent<LevelCompleteEvent>()) {
    PelkoGame::PlayerData::Bank(levelState->nChestCurrency);
    PelkoGame::LoggingFailure("Saving the progress", CustomSceneManager::UnlockNextLevel);
    AnalyticsService::SendLevelComplete(CustomSceneManager::currentLevelNo);
    End(States::LevelCompleted, LevelComplete((*ListenEvent<LevelCompleteEvent>().begin()).delay));
  } else if (HasEvent<LevelFailedEvent>()) {
    PelkoGame::PlayerData::Bank(levelState->nChestCurrency);
    PelkoGame::LoggingFailure("Saving the money", PelkoGame::PlayerData::Save);
    AnalyticsService::SendLevelFailed(CustomSceneManager::currentLevelNo);
    End(States::LevelFailed, LevelFailed((*ListenEvent<LevelFailedEvent>().begin()).delay));
  }
}

/// The chest's routine and the pause menu's tween may ask for a state after the level has ended. Asking again after
/// each frame has the last word.
void LevelEndSystem::LateUpdate() {
  if (levelCompleted) manager->ChangeState(endState);
}

void LevelEndSystem::End(int state, Coroutine showPopup) {
  levelCompleted = true;
  endState = state;
  manager->ChangeState(state);
  StartCoroutine(std::move(showPopup));
}

Coroutine LevelEndSystem::ShowPopup(float delay, Ref<SceneObject> popup) {
  co_yield PelkoLib::Coroutines::Wait::Seconds(delay);
  GameObjectEntity::CreateEntityRecursive(*world, *popup);
}

}  // namespace TheGame
