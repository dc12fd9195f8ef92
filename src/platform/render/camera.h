#pragma once

#include <span>

#include "platform/math/color.h"
#include "platform/render/view.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/layers.h"

namespace platform {

/// Looks along its object's +z, whatever the object's scale, and covers the whole screen.
/// Screen points are in pixels and viewport points run from 0 to 1, both from the bottom left; their z is the distance
/// in front of the camera. Nothing here allocates.
class Camera final : public Behaviour {
 public:
  static void Describe(TypeBuilder<Camera>& type);

  /// The camera that is drawn: of those running on an object tagged "MainCamera", the first to be enabled.
  /// Empty when there is none.
  static Ref<Camera> Main();

  Vector3 ViewportToWorldPoint(const Vector3& point) const;
  Vector3 WorldToViewportPoint(const Vector3& point) const;
  Vector3 WorldToScreenPoint(const Vector3& point) const;

  // Rays start on the near plane.
  Ray ViewportPointToRay(const Vector2& point) const;
  Ray ScreenPointToRay(const Vector2& point) const;

  /// Left, right, bottom, top, near, far; the normals point inwards.
  void GetFrustumPlanes(std::span<Plane, 6> planes) const;

  /// The width and height of what is seen at that distance.
  Vector2 ViewSizeAt(float distance) const;

  View GetView() const;

  void OnValidate() override;

  bool orthographic = false;
  float fieldOfView = 60;      ///< From bottom to top, in degrees.
  float orthographicSize = 5;  ///< Half the height.
  float nearPlane = 0.3f;
  float farPlane = 1000;
  Color backgroundColor{0.8f, 0.88f, 0.97f, 1};
  LayerMask cullingMask = LayerMask::All();

 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace platform
