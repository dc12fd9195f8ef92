#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/behaviour.h"
#include "platform/ui/canvas_element.h"

namespace platform {

/// Turns a press and a release on its rectangle, or on an element under it, into a click. It draws nothing itself, but
/// while it is held its object is drawn smaller and darker. A disabled button takes no clicks.
class Button final : public Behaviour, public CanvasElement {
 public:
  /// Listeners run in the order given, at the start of a frame, and may destroy anything. They are not cloned.
  void AddClickListener(std::function<void()> listener);

  /// Does nothing unless the button is running. An exception from one listener is logged, and the others still run.
  void Click();

  /// The pointer went down on it, and is held over it now.
  bool Pressed() const;

  void Paint(Painter&) const override {}
  void OnValidate() override;

 private:
  struct Listeners {
    std::string objectName;
    std::vector<std::function<void()>> calls;
  };

  // Replaced, never changed, so that a click can hold on to them without a copy.
  std::shared_ptr<const Listeners> listeners;
};

}  // namespace platform
