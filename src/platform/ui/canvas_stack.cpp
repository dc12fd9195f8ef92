/*
 * Keeps the canvases in drawing order, bottom first, and walks their trees to paint elements and
 * to find the one under the pointer. Both go through Walk, so the last element painted at a point
 * is also the first to be hit. Canvases enter by Place and must leave by Remove before they are
 * destroyed, because the loops follow each Ref without testing it.
 */
#include "platform/ui/canvas_stack.h"

#include <algorithm>
#include <cmath>

#include <glm/mat2x2.hpp>

#include "platform/scene/scene_object.h"
#include "platform/ui/button.h"
#include "platform/ui/painter.h"

namespace platform {
namespace {

constexpr float pressedScale = 0.94f;
constexpr float pressedBrightness = 0.9f;

/// Calls `visit(element, rect, localToScreen)` for the elements of one canvas, bottom first.
template <class Visit>
void Walk(const Transform& transform, const Matrix4& worldToScreen, Visit& visit) {
  const Matrix4 localToScreen = worldToScreen * transform.LocalToWorld();
  // The determinant is the factor by which area grows on screen. Zero, as for a flat scale or a
  // rectangle seen edge-on, drops the whole subtree, and so do NaN and infinity; ObjectAt relies
  // on this to invert the matrix.
  if (!std::isnormal(glm::determinant(glm::mat2(localToScreen)))) return;

  if (const auto* rect = dynamic_cast<const RectTransform*>(&transform)) {
    transform.GetObject().ForEach<Behaviour>([&](const Behaviour& behaviour) {
      const auto* element = dynamic_cast<const CanvasElement*>(&behaviour);
      if (element && behaviour.Running()) visit(*element, *rect, localToScreen);
    });
  }
  for (int i = 0; i < transform.ChildCount(); ++i) {
    const SceneObject& child = transform.Child(i).GetObject();
    // A child with a canvas is left to that canvas's own entry in the stack, or it would be
    // visited twice.
    if (child.Active() && !child.Get<Canvas>()) Walk(child.GetTransform(), worldToScreen, visit);
  }
}

/// Shrinks what lies under a pressed button about that button's middle.
void SetPressedSpace(Painter& painter, const RectTransform& button, const RectTransform& rect,
                     const Matrix4& worldToScreen) {
  const Vector3 middle = button.TransformPoint({button.LocalRect().Center(), 0});
  // Keeps the middle fixed: with it at x = 100, the offset is 6, so 100 stays at 6 + 94 and 150
  // moves to 6 + 141 = 147.
  const Matrix4 shrink = Trs(middle * (1 - pressedScale), {}, Vector3(pressedScale));
  painter.SetSpace(worldToScreen * shrink * rect.LocalToWorld(), pressedBrightness);
}

}  // namespace

void CanvasStack::Place(Canvas& canvas) {
  // Removing first keeps one entry per canvas; it does nothing for a new one. The upper bound then
  // puts the canvas after its equals, and so above them.
  Remove(canvas);
  const auto orderOf = [](Ref<Canvas> other) { return other->SortingOrder(); };
  canvases.emplace(std::ranges::upper_bound(canvases, canvas.SortingOrder(), {}, orderOf), canvas);
}

void CanvasStack::Remove(Canvas& canvas) { std::erase(canvases, Ref<Canvas>(canvas)); }

void CanvasStack::Paint(Painter& painter) const {
  for (const Ref<Canvas> canvas : canvases) {
    const Matrix4 worldToScreen = canvas->WorldToScreen();
    auto paint = [&](const CanvasElement& element, const RectTransform& rect, const Matrix4& localToScreen) {
      // The search goes upwards from the element's object, so a label inside a held button shrinks
      // along with it.
      if (const Ref<Button> button = rect.GetObject().GetInParents<Button>(); button && button->Pressed()) {
        SetPressedSpace(painter, RectOf(*button), rect, worldToScreen);
      } else {
        painter.SetSpace(localToScreen);
      }
      element.Paint(painter);
    };
    Walk(canvas->GetTransform(), worldToScreen, paint);
  }
}

Ref<SceneObject> CanvasStack::ObjectAt(const Vector2& screenPoint) const {
  Ref<SceneObject> topmost;
  auto test = [&](const CanvasElement& element, const RectTransform& rect, const Matrix4& localToScreen) {
    if (!element.blocksPointer) return;
    // Undoes the 2D part of the mapping: with scale 2 and origin (540, 960), the point (740, 960)
    // becomes (100, 0). The pressed shrink is not applied, so a held button keeps its full area.
    const Vector2 local = glm::inverse(glm::mat2(localToScreen)) * (screenPoint - Vector2(localToScreen[3]));
    // Later elements lie on top, so each hit replaces the one before; with no hit the result stays
    // empty.
    if (rect.LocalRect().Contains(local)) topmost = rect.GetObject();
  };
  for (const Ref<Canvas> canvas : canvases) Walk(canvas->GetTransform(), canvas->WorldToScreen(), test);
  return topmost;
}

void CanvasStack::FitAll() const {
  // Canvases inside another are listed too, but FitToScreen returns at once for them.
  for (const Ref<Canvas> canvas : canvases) canvas->FitToScreen();
}

}  // namespace platform
