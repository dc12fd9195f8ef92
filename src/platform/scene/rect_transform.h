#pragma once

#include "platform/math/geometry.h"
#include "platform/scene/transform.h"

namespace platform {

/// The transform of an interface element: a rectangle tied to its parent's. The anchors are fractions of the parent's
/// rectangle, the pivot is a fraction of this one, and the transform's position is the pivot's.
class RectTransform final : public Transform {
 public:
  static void Describe(TypeBuilder<RectTransform>& type);

  const Vector2& AnchorMin() const { return anchorMin; }
  const Vector2& AnchorMax() const { return anchorMax; }
  const Vector2& Pivot() const { return pivot; }
  void SetAnchorMin(const Vector2& value) { Reshape(anchorMin, value); }
  void SetAnchorMax(const Vector2& value) { Reshape(anchorMax, value); }
  void SetPivot(const Vector2& value) { Reshape(pivot, value); }

  /// How much larger it is than the span of its anchors: its size, when they meet in a point.
  const Vector2& SizeDelta() const { return sizeDelta; }
  void SetSizeDelta(const Vector2& value) { Reshape(sizeDelta, value); }

  /// The pivot's offset from its own place between the anchors.
  Vector2 AnchoredPosition() const { return Offset(); }
  void SetAnchoredPosition(const Vector2& value) { SetOffset({value, Offset().z}); }

  /// In the transform's own space, around the pivot.
  Rect LocalRect() const;

 private:
  Vector3 Origin() const override;
  Rect ParentRect() const;
  void Reshape(Vector2& field, const Vector2& value);

  Vector2 anchorMin{0.5f};
  Vector2 anchorMax{0.5f};
  Vector2 pivot{0.5f};
  Vector2 sizeDelta;
};

}  // namespace platform
