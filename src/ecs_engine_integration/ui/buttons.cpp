/*
 * Carries clicks from the engine's buttons to entities. The click listeners only set a flag on the
 * object's ButtonMono, and UISystem::PreUpdate later clears that flag and tags the entity, so
 * several clicks between two passes give one tag.
 */
#include "ecs_engine_integration/ui/buttons.h"

#include "platform/types/type_builder.h"

namespace Pelko::PelkoEcsEngineIntegration {

using namespace platform;

void ButtonSerialized::Describe(TypeBuilder<ButtonSerialized>& type) {
  type.Base<SerializedComponent<ButtonComp>>().Field("buttons", &ButtonSerialized::buttons);
}

/// A pooled object is set up again for each of its entities, and keeps its one listener throughout.
ButtonComp ButtonSerialized::MakeComponent(Ecs::World&) {
  if (const Ref<ButtonMono> kept = GetObject().Get<ButtonMono>()) {
    // A click left over from the object's former entity must not tag the new one.
    kept->clicked = false;
    return {.buttonMono = kept};
  }
  const Ref<ButtonMono> mono = GetObject().Add<ButtonMono>();
  for (const Ref<Button> button : buttons) {
    button->AddClickListener([mono] {
      if (mono) mono->clicked = true;
    });
  }
  return {.buttonMono = mono};
}

void ButtonSerialized::OnValidate() {
  if (buttons.empty()) buttons = GetObject().GetAll<Button>();
}

void UISystem::PreUpdate() {
  // The old tags go first; removed after the loop, the new ones would be lost before another
  // system could see them.
  clickedFilter.RemoveTagAll<ButtonClickedTag>();
  buttonFilter.ForEach([](Ecs::Entity entity, const ButtonComp& button) {
    if (button.buttonMono && std::exchange(button.buttonMono->clicked, false)) entity.AddTag<ButtonClickedTag>();
  });
}

}  // namespace Pelko::PelkoEcsEngineIntegration
