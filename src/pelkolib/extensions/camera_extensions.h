#pragma once

#include "platform/render/camera.h"
#include "platform/scene/scene_object.h"

namespace PelkoLib {

// The corners are taken at different depths, 1 and 0, so these three suit an orthographic camera that looks along z.
inline platform::Vector2 PelTopRight(const platform::Camera& c) { return c.ViewportToWorldPoint({1, 1, 1}); }
inline platform::Vector2 PelBottomLeft(const platform::Camera& c) { return c.ViewportToWorldPoint({0, 0, 0}); }
inline platform::Vector2 PelSize(const platform::Camera& c) { return PelTopRight(c) - PelBottomLeft(c); }

/// The screen's edges are outside. Depth is not tested, so a point behind the camera can count.
inline bool PelContainsPoint(const platform::Camera& c, const platform::Vector3& worldPos) {
  const platform::Vector3 point = c.WorldToViewportPoint(worldPos);
  return point.x > 0 && point.x < 1 && point.y > 0 && point.y < 1;
}

/// The distance counts along the camera's forward axis, not along the ray.
inline platform::Vector3 PelScreenToWorldPoint(const platform::Camera& c, const platform::Vector3& screenPos,
                                               float distanceToCamera) {
  const platform::Ray ray = c.ScreenPointToRay(screenPos);
  const platform::Vector3 forward = c.GetTransform().Forward();
  const platform::Plane plane(forward, c.GetTransform().Position() + forward * distanceToCamera);
  return ray.GetPoint(plane.Raycast(ray).distance);
}

}  // namespace PelkoLib
