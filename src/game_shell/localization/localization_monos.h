#pragma once

#include <string>
#include <vector>

#include "game_shell/localization/localization_manager.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/label.h"
#include "platform/ui/world_label.h"

namespace TheGame::Scripts::Localization {

/// Puts a translated text into a label before its first frame. When a file names no label, it is the object's own.
template <class Widget>
class LocalizationMono : public platform::Behaviour {
 public:
  static void Describe(platform::TypeBuilder<LocalizationMono>& type) {
    type.Field("text", &LocalizationMono::text)
        .Field("textId", &LocalizationMono::textId)
        .Field("parameters", &LocalizationMono::parameters);
  }

  void OnValidate() override {
    if (!text) text = GetObject().template Get<Widget>();
  }

  platform::Ref<Widget> text;
  std::string textId = "TEST";
  std::vector<std::string> parameters;

 private:
  void OnStart() override { text->SetText(LocalizationManager::GetText(textId, parameters)); }
};

class TextLocalizationMono final : public LocalizationMono<platform::Label> {};
class StyledTextLocalizationMono final : public LocalizationMono<platform::WorldLabel> {};
class StyledTextUILocalizationMono final : public LocalizationMono<platform::Label> {};

}  // namespace TheGame::Scripts::Localization
