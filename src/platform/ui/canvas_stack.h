#pragma once

#include <vector>

#include "platform/scene/engine.h"
#include "platform/ui/canvas.h"

namespace platform {

class Painter;

/// The running canvases, bottom first. Painting and hit-testing share one walk, so what is seen on top is what is hit.
class CanvasStack final : public Service {
 public:
  static CanvasStack& Get() { return Engine::Get<CanvasStack>(); }

  /// Puts it on top of the others of its order, whether it was in the stack or not.
  void Place(Canvas& canvas);
  void Remove(Canvas& canvas);

  /// In pixels.
  void Paint(Painter& painter) const;
  Ref<SceneObject> ObjectAt(const Vector2& screenPoint) const;

 private:
  // The screen changes between frames; within one, the camera may move and code may pose a canvas's object.
  void BeginFrame() override { FitAll(); }
  void EndFrame() override { FitAll(); }
  void FitAll() const;

  std::vector<Ref<Canvas>> canvases;
};

}  // namespace platform
