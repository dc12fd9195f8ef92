#pragma once

#include "platform/text/text_label.h"
#include "platform/ui/canvas_element.h"

namespace platform {

/// Text in a rectangle of a canvas. It wraps, and lets the pointer through, unless told otherwise.
class Label : public TextLabel, public CanvasElement {
 public:
  static void Describe(TypeBuilder<Label>& type);

  Label();

  void Paint(Painter& painter) const override;
  void OnValidate() override;

 protected:
  Rect Box() const override;
};

}  // namespace platform
