/*
 * Casts a ray through a pixel onto a rectangle's plane and converts the hit to the rectangle's own
 * space, where containment is a plain test against `LocalRect`.
 */
#include "platform/ui/screen_points.h"

#include "platform/render/camera.h"

namespace platform {

std::optional<Vector2> ScreenPointToLocal(const RectTransform& rect, const Vector2& screenPoint, const Camera* camera) {
  const Vector3 scale = rect.LossyScale();
  // A side scaled to zero cannot be undone by the inverse transform at the end.
  if (scale.x == 0 || scale.y == 0) return {};

  // Without a camera, pixels are already the plane's x and y, so the ray starts at the pixel and
  // runs straight along z.
  const Ray ray = camera ? camera->ScreenPointToRay(screenPoint) : Ray({screenPoint, 0}, Axis::forward);
  const Plane plane(rect.Forward(), rect.Position());
  const Plane::Cast cast = plane.Raycast(ray);
  // An overlay has no depth, so nothing of it is behind the viewer.
  if (camera ? !cast.hit : Dot(plane.normal, ray.direction) == 0) return {};
  // On an overlay the distance may be negative, which takes the point backwards along the ray.
  return Vector2(rect.InverseTransformPoint(ray.GetPoint(cast.distance)));
}

bool ContainsScreenPoint(const RectTransform& rect, const Vector2& screenPoint, const Camera* camera) {
  const std::optional<Vector2> local = ScreenPointToLocal(rect, screenPoint, camera);
  return local && rect.LocalRect().Contains(*local);
}

}  // namespace platform
