#pragma once

#include "ecs_engine_integration/ui/buttons.h"
#include "game_shell/screens/screen_comps.h"
#include "tween/tween_system.h"

namespace PelkoGame::UI {

/// Opens and closes the pause menu, and flips its switches. The level's state changes once the menu has moved.
class PauseUISystem final : public System {
 public:
  void Wire(Wiring& wiring) override { wiring(pauseClickedFilter, settingChangedFilter, pauseButtonFilter); }
  void PreAwake() override;
  void Update() override;
  void LateUpdate() override;

 private:
  using ButtonClickedTag = Pelko::PelkoEcsEngineIntegration::ButtonClickedTag;

  void ToggleMenu(PauseButtonComp& button);

  Filter<PauseButtonComp> pauseClickedFilter =
      Filter<PauseButtonComp>().Tag<ButtonClickedTag>().Exclude<Pelko::Tween::TweenComp>();
  Filter<SettingsToggleComp> settingChangedFilter = Filter<SettingsToggleComp>().Tag<ButtonClickedTag>();
  Filter<PauseButtonComp> pauseButtonFilter;
  Entity movingMenu;  // Alive while the menu opens or closes.
};

}  // namespace PelkoGame::UI
