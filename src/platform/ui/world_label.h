#pragma once

#include "platform/render/transparent_drawable.h"
#include "platform/text/text_label.h"

namespace platform {

/// Text in the object's xy plane, around its origin, read when looking along +z. Sizes are in the object's units. It is
/// unlit, casts no shadow, and is hidden by solid things in front of it.
class WorldLabel final : public TextLabel, public TransparentDrawable {
 public:
  static void Describe(TypeBuilder<WorldLabel>& type);

  WorldLabel();

  Bounds WorldBounds() const override;
  int Draw(const View& view) const override;

  Vector2 size;  ///< The box to fit into; a side of 0 sets no limit.

 private:
  Rect Box() const override { return {-size / 2.0f, size}; }
};

}  // namespace platform
