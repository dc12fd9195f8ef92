#pragma once

#include <vector>

#include "platform/scene/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/event_system.h"
#include "platform/ui/input_field.h"

namespace platform {

/// Hands the pointer and the keys to buttons and fields, before any behaviour sees the frame.
class EventDispatcher final : public Service {
 public:
  static EventDispatcher& Get() { return Engine::Get<EventDispatcher>(); }

  EventDispatcher();

  /// The button that a release would click now.
  Ref<Button> PressedButton() const { return overArmed ? armed : nullptr; }

  Ref<InputField> focus;
  std::vector<Ref<EventSystem>> eventSystems;

 private:
  void BeginFrame() override;
  void Press();
  void Release();

  Ref<Button> armed;  // Where the pointer went down.
  bool overArmed = false;
};

}  // namespace platform
