#pragma once

#include "platform/ui/label.h"

namespace platform {

class Button;

/// One line of text that the player types. A press on it gives it the focus; a press on anything else but its submit
/// button takes that away. Its background is an `Image` before it on the same object.
class InputField final : public Label {
 public:
  static void Describe(TypeBuilder<InputField>& type);

  /// The running field that takes the keys; empty when none does.
  static Ref<InputField> Focused();

  InputField();

  void Paint(Painter& painter) const override;

  std::string placeholder;   ///< Shown faintly while there is no text.
  Ref<Button> submitButton;  ///< The return key clicks it.
  float padding = 16;        ///< Left and right of the text.

 private:
  friend class EventDispatcher;

  Rect Box() const override;
  void TakeKeys();
};

}  // namespace platform
