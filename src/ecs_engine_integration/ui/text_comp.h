/*
 * Gives an entity's text one interface over three label references of two widget types.
 * TextSerialized holds the authored references and passes them on to TextComp, which chooses the
 * label anew on each read or write.
 */
#pragma once

#include <optional>
#include <string>

#include "ecs_engine_integration/authoring/serialized_component.h"
#include "platform/ui/label.h"
#include "platform/ui/world_label.h"

namespace Pelko::PelkoEcsEngineIntegration {

/// A text, whichever kind of label shows it. The first label that is there counts.
struct TextComp : Ecs::IComponent {
  // The constructor below suppresses the implicit default one, so it is asked for here.
  TextComp() = default;
  TextComp(platform::Ref<platform::Label> engineText, platform::Ref<platform::WorldLabel> styledTextText,
           platform::Ref<platform::Label> styledTextUIText)
      : engineText(engineText), styledTextText(styledTextText), styledTextUIText(styledTextUIText) {}

  /// Nothing when there is no label.
  std::optional<std::string> Text() const { return Widget() ? std::optional(Widget()->Text()) : std::nullopt; }
  // Does nothing when there is no label.
  void SetText(std::string_view text) const {
    if (Widget()) Widget()->SetText(text);
  }

  platform::Ref<platform::Label> engineText;
  platform::Ref<platform::WorldLabel> styledTextText;
  platform::Ref<platform::Label> styledTextUIText;

 private:
  platform::Ref<platform::TextLabel> Widget() const {
    // With both styledTextText and styledTextUIText set, only the former is read and written. The
    // last reference is returned even when empty, which tells the callers that there is no label.
    if (engineText) return engineText;
    if (styledTextText) return styledTextText;
    return styledTextUIText;
  }
};

struct TextSerialized final : SerializedComponent<TextComp> {
  static void Describe(platform::TypeBuilder<TextSerialized>& type);

  // The order must match the constructor's parameters: the first and third are both Label
  // references, so swapping them would still compile.
  TextComp MakeComponent(Ecs::World&) override { return {text, stylText, stylUIText}; }

  platform::Ref<platform::Label> text;
  platform::Ref<platform::WorldLabel> stylText;
  platform::Ref<platform::Label> stylUIText;
};

}  // namespace Pelko::PelkoEcsEngineIntegration
