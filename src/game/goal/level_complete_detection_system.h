#pragma once

#include "game/level/level_settings.h"
#include "game/level/level_state.h"
#include "platform/ui/image.h"

namespace TheGame::Scripts {

struct LevelCompleteBarComp : IComponent {
  static void Describe(TypeBuilder<LevelCompleteBarComp>& type);

  Ref<platform::Image> bar;
};

struct LevelCompleteBarSerialized final : SerializedComponent<LevelCompleteBarComp> {};

/// Sends LevelCompleteEvent, once, when the goal is met and its bar has nearly caught up, so that the player sees the
/// bar fill.
class LevelCompleteDetectionSystem final : public System {
 public:
  void Wire(Wiring& wiring) override { wiring(levelCompleteBarFilter, levelSettings, levelState); }
  void Awake() override;
  void Update() override;

 private:
  Filter<LevelCompleteBarComp> levelCompleteBarFilter;
  Injected<PelkoGame::LevelSettings> levelSettings;
  Injected<PelkoGame::LevelState> levelState;
};

}  // namespace TheGame::Scripts
