#pragma once

#include <vector>

#include "ecs/system.h"
#include "ecs_engine_integration/authoring/serialized_component.h"
#include "platform/ui/button.h"

namespace Pelko::PelkoEcsEngineIntegration {

struct ButtonMono final : platform::Behaviour {
  bool clicked = false;  ///< Since UISystem last looked.
};

struct ButtonComp : Ecs::IComponent {
  platform::Ref<ButtonMono> buttonMono;
};

/// For one frame: one of the entity's buttons was clicked.
struct ButtonClickedTag : Ecs::ITag {};

struct ButtonSerialized final : SerializedComponent<ButtonComp> {
  static void Describe(platform::TypeBuilder<ButtonSerialized>& type);

  ButtonComp MakeComponent(Ecs::World& world) override;
  void OnValidate() override;

  std::vector<platform::Ref<platform::Button>> buttons;  ///< When a file names none, those on the object.
};

/// Turns clicks into ButtonClickedTag.
class UISystem final : public Ecs::System {
 public:
  void Wire(Ecs::Wiring& wiring) override { wiring(buttonFilter, clickedFilter); }
  void PreUpdate() override;

 private:
  Ecs::Filter<ButtonComp> buttonFilter;
  Ecs::Filter<> clickedFilter = Ecs::Filter<>().Tag<ButtonClickedTag>();
};

}  // namespace Pelko::PelkoEcsEngineIntegration
