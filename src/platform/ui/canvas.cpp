/*
 * Fits an outermost canvas to the screen or to the main camera's view, and supplies the matrix
 * from world positions to pixels. Enabling a canvas checks it, fits it and then enters it in the
 * CanvasStack, which goes on to call FitToScreen and WorldToScreen. A canvas inside another takes
 * its mode and scale from the outermost one but has its own place in the stack.
 */
#include "platform/ui/canvas.h"

#include <algorithm>
#include <stdexcept>

#include "platform/input/device.h"
#include "platform/render/camera.h"
#include "platform/scene/scene_object.h"
#include "platform/types/type_builder.h"
#include "platform/ui/canvas_element.h"
#include "platform/ui/canvas_stack.h"
#include "platform/ui/event_dispatcher.h"

namespace platform {
namespace {

/// A minimised window has no size, and a canvas must still have a scale.
Vector2 ScreenSize() { return glm::max(Device::Get().ScreenSize(), 1.0f); }

}  // namespace

RectTransform& RectOf(const Behaviour& behaviour) {
  auto* rect = dynamic_cast<RectTransform*>(&behaviour.GetTransform());
  if (!rect) throw std::logic_error(behaviour.Type().name + " needs an object that is an interface rectangle");
  return *rect;
}

void Canvas::Describe(TypeBuilder<Canvas>& type) {
  type.Property("sortingOrder", &Canvas::SortingOrder, &Canvas::SetSortingOrder)
      .Field("renderMode", &Canvas::renderMode)
      .Field("referenceSize", &Canvas::referenceSize)
      .Field("planeDistance", &Canvas::planeDistance);
}

RectTransform& Canvas::GetRectTransform() const { return RectOf(*this); }

void Canvas::SetSortingOrder(int value) {
  // A canvas that is not running just stores the value, and OnEnable places it later. Setting an
  // unchanged order still moves a running canvas above its equals.
  sortingOrder = value;
  if (Running() && GetObject().Get<RectTransform>()) CanvasStack::Get().Place(*this);
}

Matrix4 Canvas::WorldToScreen() const {
  const Canvas& outermost = Outermost();
  if (outermost.renderMode == RenderMode::ScreenSpaceOverlay) return Matrix4(1);
  // Read from the right: world to canvas units about the canvas's middle, then to pixels, then to
  // the screen's middle. At 1080 by 1920 with the default reference, a unit is 2 pixels, so x =
  // 100 lands at 540 + 200 = 740.
  return Trs({ScreenSize() / 2.0f, 0}, {}, Vector3(outermost.PixelsPerUnit())) *
         Inverse(outermost.GetTransform().LocalToWorld());
}

void Canvas::OnValidate() {
  RectOf(*this);
  // Written as a negation so that NaN is refused too; PixelsPerUnit divides by both sides.
  if (!(referenceSize.x > 0 && referenceSize.y > 0)) throw std::invalid_argument("referenceSize must be positive");
}

void Canvas::OnEnable() {
  OnValidate();
  FitToScreen();
  CanvasStack::Get().Place(*this);
  EventDispatcher::Get();  // From now on there is something to click.
}

void Canvas::OnDisable() { CanvasStack::Get().Remove(*this); }

const Canvas& Canvas::Outermost() const {
  const Ref<Transform> parent = GetTransform().Parent();
  // The search starts at the parent, so that a canvas cannot find itself.
  const Ref<Canvas> outer = parent ? parent->GetObject().GetInParents<Canvas>() : nullptr;
  return outer ? outer->Outermost() : *this;
}

float Canvas::PixelsPerUnit() const {
  const Vector2 ratio = ScreenSize() / referenceSize;
  // The smaller ratio keeps the whole reference visible: 1080 by 2400 over 540 by 960 gives 2 and
  // 2.5, hence 2, and a canvas of 540 by 1200 units.
  return std::min(ratio.x, ratio.y);
}

void Canvas::FitToScreen() {
  if (&Outermost() != this) return;

  const Vector2 size = ScreenSize() / PixelsPerUnit();
  Vector3 middle(ScreenSize() / 2.0f, 0);
  Quaternion rotation;
  Vector3 scale(PixelsPerUnit());
  // Without a main camera the overlay's placement stays in force.
  if (const Ref<Camera> camera = renderMode == RenderMode::ScreenSpaceCamera ? Camera::Main() : nullptr) {
    middle = camera->ViewportToWorldPoint({0.5f, 0.5f, planeDistance});
    rotation = camera->GetTransform().Rotation();
    // World units per canvas unit: the view's height at that distance, shared among the canvas's
    // units of height.
    scale = Vector3(camera->ViewSizeAt(planeDistance).y / size.y);
  }

  RectTransform& rect = GetRectTransform();
  const Vector2 centre(0.5f);
  rect.SetAnchorMin(centre);
  rect.SetAnchorMax(centre);
  rect.SetPivot(centre);
  rect.SetSizeDelta(size);
  rect.SetPose(middle, rotation);
  // The parent's scale is divided out to reach the wanted world scale: 2 under a parent scaled by
  // 4 becomes 0.5.
  rect.SetLocalScale(rect.Parent() ? scale / rect.Parent()->LossyScale() : scale);
}

}  // namespace platform
