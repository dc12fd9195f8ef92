#pragma once

#include "ecs_engine_integration/ui/text_comp.h"
#include "game_shell/screens/screen_comps.h"

namespace PelkoGame::UI {

/// At a level's start: writes its number, and closes the pause menu.
class InGameUISystem final : public System {
 public:
  void Wire(Wiring& wiring) override { wiring(pauseButtonFilter, levelNoTextFilter); }
  void Awake() override;

 private:
  using TextComp = Pelko::PelkoEcsEngineIntegration::TextComp;

  Filter<PauseButtonComp> pauseButtonFilter;
  Filter<TextComp> levelNoTextFilter = Filter<TextComp>().Tag<LevelNoTextTag>();
};

}  // namespace PelkoGame::UI
