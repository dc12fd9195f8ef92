/*
 * Works out an interface element's rectangle and origin from its parent's rectangle, on demand, up
 * the chain of RectTransforms. The setters only store a field and mark the transform stale.
 */
#include "platform/scene/rect_transform.h"

#include "platform/types/type_builder.h"

namespace platform {

void RectTransform::Describe(TypeBuilder<RectTransform>& type) {
  const auto setBothAnchors = [](RectTransform& rect, const Vector2& anchor) {
    rect.SetAnchorMin(anchor);
    rect.SetAnchorMax(anchor);
  };
  type.Base<Transform>()
      .Property("anchor", &RectTransform::AnchorMin, setBothAnchors)  // First: a clone sets all three in this order.
      .Property("anchorMin", &RectTransform::AnchorMin, &RectTransform::SetAnchorMin)
      .Property("anchorMax", &RectTransform::AnchorMax, &RectTransform::SetAnchorMax)
      .Property("pivot", &RectTransform::Pivot, &RectTransform::SetPivot)
      .Property("anchoredPosition", &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition)
      .Property("sizeDelta", &RectTransform::SizeDelta, &RectTransform::SetSizeDelta);
}

Rect RectTransform::LocalRect() const {
  // With a parent 200 wide, anchors at 0.25 and 0.75 and a sizeDelta of 10, the width is 10 + 200
  // * 0.5 = 110. Anchors that meet need no look at the parent.
  const Vector2 size = anchorMin == anchorMax ? sizeDelta : sizeDelta + ParentRect().size * (anchorMax - anchorMin);
  return {-size * pivot, size};
}

Vector3 RectTransform::Origin() const {
  const Rect area = ParentRect();
  return {area.min + area.size * (anchorMin + (anchorMax - anchorMin) * pivot), 0};
}

Rect RectTransform::ParentRect() const {
  const Ref<RectTransform> container = Parent().As<RectTransform>();
  return container ? container->LocalRect() : Rect();
}

void RectTransform::Reshape(Vector2& field, const Vector2& value) {
  field = value;
  MarkStale();
}

}  // namespace platform
