/*
 * Handles clicks in the pause menu. A click on the pause button flips `paused` and starts a tween
 * on the menu, whose callback changes the level's state at the end; LateUpdate then holds that
 * state while the menu is open. A click on a switch flips the value in PlayerData, which is the
 * one place that knows whether a setting is on, and the icon is repainted from there.
 */
#include "game_shell/screens/pause_ui_system.h"

#include "ecs_engine_integration/transform/game_object_entity_extensions.h"
#include "game/level/level_state.h"
#include "game_shell/logging_failure.h"
#include "game_shell/player_data.h"
#include "tween/tween_extensions.h"

namespace PelkoGame::UI {
namespace {

constexpr float menuSeconds = 0.15f;

struct Setting {
  bool (*get)();
  void (*set)(bool);
};

Setting SettingOf(const SettingsToggleComp& toggle) {
  switch (toggle.type) {
    case SettingsToggleComp::SettingsType::Vibration:
      return {PlayerData::VibrationOn, PlayerData::SetVibrationOn};
    case SettingsToggleComp::SettingsType::Sound:
      return {PlayerData::SoundOn, PlayerData::SetSoundOn};
    case SettingsToggleComp::SettingsType::Music:
      return {PlayerData::MusicOn, PlayerData::SetMusicOn};
  }
  // Reached when the stored type matches none of the enumerators.
  throw std::out_of_range("a settings switch has an unknown type");
}

void ShowSetting(const SettingsToggleComp& toggle) {
  toggle.icon->color = SettingOf(toggle).get() ? toggle.enabledColor : toggle.disabledColor;
}

}  // namespace

void PauseUISystem::PreAwake() {
  // Assigning a toggle also paints its icon, so a switch shows the saved setting before anyone
  // clicks it.
  world->SetCustomAssign<SettingsToggleComp>([](SettingsToggleComp& toggle, const SettingsToggleComp& value) {
    toggle = value;
    ShowSetting(toggle);
  });
}

void PauseUISystem::Update() {
  pauseClickedFilter.ForEach([&](PauseButtonComp& button) {
    // Clicks are ignored while the menu moves. Opening needs the Game state, but closing does not,
    // because the level is then paused.
    if (!movingMenu.IsAlive() && (button.paused || manager->State() == States::Game)) ToggleMenu(button);
  });

  settingChangedFilter.ForEach([](const SettingsToggleComp& toggle) {
    const Setting setting = SettingOf(toggle);
    // Set before the repaint, which reads the value back. If the save fails, the new value still
    // holds in memory.
    setting.set(!setting.get());
    ShowSetting(toggle);
    LoggingFailure("Saving the settings", PlayerData::Save);
  });
}

/// The chest's routine runs after the menu's tween and can overwrite its request, which would leave the level running
/// under an open menu. Only the level's end, which asks later still, outranks this.
void PauseUISystem::LateUpdate() {
  pauseButtonFilter.ForEach([&](const PauseButtonComp& button) {
    if (button.paused && !movingMenu.IsAlive()) manager->ChangeState(States::Paused);
  });
}

void PauseUISystem::ToggleMenu(PauseButtonComp& button) {
  // Flipped at the click, ahead of the tween, so `paused` and the level's state differ while the
  // menu moves.
  const bool opening = button.paused = !button.paused;
  movingMenu = Pelko::PelkoEcsEngineIntegration::BindToEntity(button.pauseMenuContainer->GetObject(), *world);
  Pelko::Tween::Tween(movingMenu, /*isLocal=*/true)
      .ScaleTo(menuSeconds, opening ? PauseButtonComp::openScale : PauseButtonComp::closedScale,
               Pelko::Tween::Easing::SmoothStop2)
      .AddCallback([manager = manager, opening] { manager->ChangeState(opening ? States::Paused : States::Game); })
      .UnbindEntity()
      .Start();
}

}  // namespace PelkoGame::UI
