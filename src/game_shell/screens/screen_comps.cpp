/*
 * Lists for the type builder the fields of the pause button and of a settings switch, each under
 * its member's own name.
 */
#include "game_shell/screens/screen_comps.h"

#include "platform/types/type_builder.h"

namespace PelkoGame::UI {

// `paused` is listed too, so its starting value can come from authored data.
void PauseButtonComp::Describe(TypeBuilder<PauseButtonComp>& type) {
  type.Field("pauseMenuContainer", &PauseButtonComp::pauseMenuContainer).Field("paused", &PauseButtonComp::paused);
}

void SettingsToggleComp::Describe(TypeBuilder<SettingsToggleComp>& type) {
  type.Field("type", &SettingsToggleComp::type)
      .Field("icon", &SettingsToggleComp::icon)
      .Field("enabledColor", &SettingsToggleComp::enabledColor)
      .Field("disabledColor", &SettingsToggleComp::disabledColor);
}

}  // namespace PelkoGame::UI
