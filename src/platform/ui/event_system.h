#pragma once

#include "platform/math/vector.h"
#include "platform/scene/behaviour.h"

namespace platform {

/// Answers whether the interface is in the pointer's way. Buttons and fields work without one in the scene.
class EventSystem final : public Behaviour {
 public:
  /// The one that has been running longest; empty when there is none.
  static Ref<EventSystem> Current();

  /// The object of the topmost element that blocks the pointer at a pixel; empty when there is none.
  static Ref<SceneObject> ObjectAt(const Vector2& screenPoint);

  /// For the mouse, or the first finger.
  bool IsPointerOverElement() const;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace platform
