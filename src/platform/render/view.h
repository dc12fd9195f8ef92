#pragma once

#include <array>

#include "platform/math/geometry.h"
#include "platform/math/matrix.h"

namespace platform {

/// A camera as it stands at one moment.
struct View {
  /// How far in front of the camera.
  float Depth(const Vector3& point) const { return MultiplyPoint(worldToView, point).z; }
  Vector3 Forward() const { return {worldToView[0].z, worldToView[1].z, worldToView[2].z}; }

  Matrix4 worldToView;
  Matrix4 worldToClip;
  std::array<Plane, 6> frustum;
};

}  // namespace platform
