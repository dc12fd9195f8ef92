#pragma once

#include <memory>

#include "platform/scene/behaviour.h"
#include "platform/ui/canvas_element.h"

namespace platform {

class Texture;

/// A texture stretched over a rectangle of a canvas. Outside a canvas it only holds the texture.
class RawImage final : public Behaviour, public CanvasElement {
 public:
  static void Describe(TypeBuilder<RawImage>& type);

  void Paint(Painter& painter) const override;

  std::shared_ptr<Texture> texture;
};

}  // namespace platform
