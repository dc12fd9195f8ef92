#pragma once

#include "game/level/level_state.h"
#include "game/level/prefab_references.h"

namespace TheGame {

/// Reports a level's start, and ends the level on the first level event: it banks the chest money and saves it with the
/// progress, reports the result, changes the state and, after the event's delay, shows the popup.
class LevelEndSystem final : public System {
 public:
  void Wire(Wiring& wiring) override { wiring(prefabReferences, levelState); }
  void Awake() override;
  void Update() override;
  void LateUpdate() override;

 private:
  void End(int state, Coroutine showPopup);
  Coroutine LevelComplete(float delay) { return ShowPopup(delay, prefabReferences->levelCompletePopup); }
  Coroutine LevelFailed(float delay) { return ShowPopup(delay, prefabReferences->levelFailedPopup); }
  Coroutine ShowPopup(float delay, Ref<SceneObject> popup);

  Injected<PelkoGame::PrefabReferences> prefabReferences;
  Injected<PelkoGame::LevelState> levelState;
  bool levelCompleted = false;
  int endState = 0;
};

}  // namespace TheGame
