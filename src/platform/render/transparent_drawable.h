#pragma once

#include "platform/render/view.h"

namespace platform {

/// A second base for a behaviour that makes its own GL calls in the world. While it runs and is in view, it is drawn
/// after everything solid, from back to front among the other transparent things.
class TransparentDrawable {
 public:
  /// May be too large. Its centre decides the order.
  virtual Bounds WorldBounds() const = 0;

  /// Finds, and must leave: blending on (straight alpha), the depth test on, depth writes and face culling off,
  /// texture unit 0 active. It binds its own program, vertex array and texture. Returns the triangles drawn.
  virtual int Draw(const View& view) const = 0;

 protected:
  ~TransparentDrawable() = default;
};

}  // namespace platform
