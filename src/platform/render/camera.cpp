/*
 * Converts points between world, viewport and screen, and builds the matrices and frustum planes
 * for drawing. These all take the visible area from ViewSizeAt, which depends on Device's screen
 * size, so they agree with one another in both projections. Enabled cameras enter a list shared
 * through Engine, from which Main picks.
 */
#include "platform/render/camera.h"

#include <stdexcept>
#include <vector>

#include <glm/ext/matrix_clip_space.hpp>

#include "platform/input/device.h"
#include "platform/scene/scene_object.h"
#include "platform/types/type_builder.h"

namespace platform {
namespace {

// Kept in the order of enabling, which Main relies on. A camera that is disabled and enabled again
// goes to the end.
struct RunningCameras final : Service {
  std::vector<Ref<Camera>> cameras;
};

/// A minimised window has no size, and a camera must still have a shape.
Vector2 ScreenSize() { return glm::max(Device::Get().ScreenSize(), 1.0f); }

}  // namespace

void Camera::Describe(TypeBuilder<Camera>& type) {
  type.Field("orthographic", &Camera::orthographic)
      .Field("fieldOfView", &Camera::fieldOfView)
      .Field("orthographicSize", &Camera::orthographicSize)
      .Field("nearPlane", &Camera::nearPlane)
      .Field("farPlane", &Camera::farPlane)
      .Field("backgroundColor", &Camera::backgroundColor)
      .Field("cullingMask", &Camera::cullingMask);
}

Ref<Camera> Camera::Main() {
  constexpr std::string_view mainTag = "MainCamera";
  for (const Ref<Camera> camera : Engine::Get<RunningCameras>().cameras) {
    if (camera->GetObject().tag == mainTag) return camera;
  }
  return {};
}

Vector2 Camera::ViewSizeAt(float distance) const {
  // With a fieldOfView of 60, the height at distance 10 is 2 * 10 * tan(30°), about 11.5; an
  // orthographicSize of 5 gives 10 at every distance.
  const float height = 2 * (orthographic ? orthographicSize : distance * std::tan(fieldOfView / 2 * degreesToRadians));
  const Vector2 screen = ScreenSize();
  return {height * screen.x / screen.y, height};
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& point) const {
  const Vector3 local((Vector2(point) - 0.5f) * ViewSizeAt(point.z), point.z);
  return GetTransform().Position() + GetTransform().Rotation() * local;
}

Vector3 Camera::WorldToViewportPoint(const Vector3& point) const {
  const Vector3 local = Inverse(GetTransform().Rotation()) * (point - GetTransform().Position());
  // Behind a perspective camera local.z is negative, and so is the view size, which flips x and y.
  // Look at z before using them.
  return {Vector2(local) / ViewSizeAt(local.z) + 0.5f, local.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& point) const {
  return WorldToViewportPoint(point) * Vector3(ScreenSize(), 1);
}

Ray Camera::ViewportPointToRay(const Vector2& point) const {
  // The size at distance 1 is how far the view widens for each unit forward, so this is the
  // sideways part of the direction. Orthographic rays are parallel and have none.
  const Vector2 slope = orthographic ? Vector2() : (point - 0.5f) * ViewSizeAt(1);
  return {ViewportToWorldPoint({point, nearPlane}), GetTransform().Rotation() * Vector3(slope, 1)};
}

Ray Camera::ScreenPointToRay(const Vector2& point) const { return ViewportPointToRay(point / ScreenSize()); }

void Camera::GetFrustumPlanes(std::span<Plane, 6> planes) const {
  const Vector3 position = GetTransform().Position();
  const Quaternion rotation = GetTransform().Rotation();
  const auto place = [&](const Vector3& normal, const Vector3& point) {
    return Plane(rotation * normal, position + rotation * point);
  };
  // At distance 0 a perspective view has no size, and an orthographic one has its full size but no
  // slope. One set of formulas thus serves both. With a slope of 1, the left normal (1, 0, 1) is
  // at right angles to the edge (-1, 0, 1).
  const Vector2 half = ViewSizeAt(0) / 2.0f;
  const Vector2 slope = ViewSizeAt(1) / 2.0f - half;
  planes[0] = place({1, 0, slope.x}, {-half.x, 0, 0});
  planes[1] = place({-1, 0, slope.x}, {half.x, 0, 0});
  planes[2] = place({0, 1, slope.y}, {0, -half.y, 0});
  planes[3] = place({0, -1, slope.y}, {0, half.y, 0});
  planes[4] = place({0, 0, 1}, {0, 0, nearPlane});
  planes[5] = place({0, 0, -1}, {0, 0, farPlane});
}

View Camera::GetView() const {
  const Vector2 half = ViewSizeAt(nearPlane) / 2.0f;
  const Matrix4 projection = orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearPlane, farPlane)
                                          : glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, nearPlane, farPlane);
  View view;
  // A scale of 1 replaces the object's own, which would otherwise distort the picture.
  view.worldToView = Inverse(Trs(GetTransform().Position(), GetTransform().Rotation(), Vector3(1)));
  view.worldToClip = projection * view.worldToView;
  GetFrustumPlanes(view.frustum);
  return view;
}

void Camera::OnValidate() {
  // The conditions are written as a negated whole so that NaN, which fails every comparison, is
  // refused too.
  if (!(fieldOfView > 0 && fieldOfView < 180)) throw std::invalid_argument("fieldOfView must lie between 0 and 180");
  if (!(orthographicSize > 0)) throw std::invalid_argument("orthographicSize must be positive");
  // An orthographic near plane may lie at or behind the camera. In perspective, 0 would give the
  // projection an empty near rectangle to divide by.
  if (!(nearPlane < farPlane && (orthographic || nearPlane > 0))) {
    throw std::invalid_argument("nearPlane must lie between the camera and farPlane");
  }
}

void Camera::OnEnable() { Engine::Get<RunningCameras>().cameras.emplace_back(this); }

void Camera::OnDisable() { std::erase(Engine::Get<RunningCameras>().cameras, Ref<Camera>(this)); }

}  // namespace platform
