/*
 * Defines the data that the screen systems work on: the pause button, the settings switches, and
 * tags for entities that need no data of their own. The Serialized types at the end let scene
 * objects carry them.
 */
#pragma once

#include "ecs_engine_integration/ui/buttons.h"
#include "game/vocabulary.h"
#include "platform/scene/rect_transform.h"
#include "platform/ui/image.h"

namespace PelkoGame::UI {

struct PauseButtonComp : IComponent {
  static void Describe(TypeBuilder<PauseButtonComp>& type);

  // A height of 0 folds the menu flat; the object itself stays active.
  static inline const Vector3 closedScale{1, 0, 1};
  static inline const Vector3 openScale{1, 1, 1};

  Ref<platform::RectTransform> pauseMenuContainer;
  bool paused = false;  ///< From the click that opens the menu to the one that closes it.
};

// Says which setting a switch controls and how to show it. Whether it is on is kept in PlayerData.
struct SettingsToggleComp : IComponent {
  enum class SettingsType { Vibration, Sound, Music };

  static void Describe(TypeBuilder<SettingsToggleComp>& type);

  SettingsType type = SettingsType::Vibration;
  Ref<platform::Image> icon;
  platform::Color enabledColor;
  platform::Color disabledColor;
};

struct LevelNoTextTag : ITag {};
struct ContinueButtonTag : ITag {};
struct RestartButtonTag : ITag {};

// Matches entities that carry both tags. The second Tag needs `template` because the type before
// it depends on ButtonTag.
template <class ButtonTag>
Filter<> ClickedButtons() {
  return Filter<>().Tag<ButtonTag>().template Tag<Pelko::PelkoEcsEngineIntegration::ButtonClickedTag>();
}

// A button needs a ButtonSerialized beside its own authoring behaviour.
struct PauseButtonSerialized final : SerializedComponent<PauseButtonComp> {};
struct SettingToggleSerialized final : SerializedComponent<SettingsToggleComp> {};
struct LevelNoSerialized final : SerializedTag<LevelNoTextTag> {};
struct ContinueButtonSerialized final : SerializedTag<ContinueButtonTag> {};
struct RestartButtonSerialized final : SerializedTag<RestartButtonTag> {};

}  // namespace PelkoGame::UI
