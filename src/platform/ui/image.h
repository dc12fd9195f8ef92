#pragma once

#include <string>

#include "platform/math/color.h"
#include "platform/scene/behaviour.h"
#include "platform/ui/canvas_element.h"

namespace platform {

/// A coloured box, or an icon, on a canvas. Lengths are in the canvas's units.
class Image final : public Behaviour, public CanvasElement {
 public:
  static void Describe(TypeBuilder<Image>& type);

  /// How much of the box shows, from the left.
  float FillAmount() const { return fillAmount; }
  /// Clamps to [0, 1]; not-a-number counts as 0.
  void SetFillAmount(float value);

  void Paint(Painter& painter) const override;
  void OnValidate() override;

  Color color = Colors::white;
  float cornerRadius = 0;  ///< Half of the shorter side, or more, gives a pill or a disc.
  float softness = 0;      ///< The width over which the edge fades, as a shadow's does.
  float lip = 0;           ///< How far a copy in `lipColor` shows below the box, which makes it look thick.
  Color lipColor{0, 0, 0, 0.2f};
  std::string icon;  ///< A name in the icon font: drawn in `color`, as large as fits, in place of the box.

 private:
  float fillAmount = 1;
};

}  // namespace platform
