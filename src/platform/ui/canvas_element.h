#pragma once

#include "platform/fwd.h"

namespace platform {

class Painter;

/// The side of a behaviour that a canvas sees. It covers its object's rectangle, and counts while the behaviour runs
/// under a running canvas and is not scaled to nothing. Later behaviours, children and later siblings lie on top.
class CanvasElement {
 public:
  /// The painter is set to the object's own space.
  virtual void Paint(Painter& painter) const = 0;

  /// Keeps the pointer from whatever lies under the rectangle, even when nothing of the element can be seen.
  bool blocksPointer = true;

 protected:
  ~CanvasElement() = default;
};

/// Throws when the behaviour's object is not an interface rectangle.
RectTransform& RectOf(const Behaviour& behaviour);

}  // namespace platform
