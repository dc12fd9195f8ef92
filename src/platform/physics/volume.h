#pragma once

#include <span>

#include "platform/fwd.h"
#include "platform/math/geometry.h"
#include "platform/math/quaternion.h"

namespace platform {

// Both worlds work in three numbers. The 2D one keeps to the plane z = 0.
inline Vector3 Widen(const Vector2& v) { return {v, 0}; }
inline Vector3 Widen(const Vector3& v) { return v; }

/// A position and a rotation. In 2D the position's z is 0 and the rotation is about z.
struct Placement {
  template <int N>
  static Placement Of(const Transform& transform);
  static Placement InPlane(const Vector2& position, float radians);

  bool operator==(const Placement&) const = default;

  /// Takes `inner` out of this frame.
  Placement operator*(const Placement& inner) const {
    return {position + rotation * inner.position, rotation * inner.rotation};
  }
  Placement Inverted() const { return {Inverse(rotation) * -position, Inverse(rotation)}; }

  Vector3 position;
  Quaternion rotation;
};

/// The one shape that physics knows: all points within `radius` of a core. A box is a core with no radius, a sphere a
/// radius around a point, and a capsule a radius around a line along y. Scale is already applied.
struct Volume {
  /// `height` is from tip to tip.
  static Volume Capsule(const Placement& placement, float height, float radius);

  Bounds GetBounds() const;

  Placement placement;
  Vector3 halfExtents;
  float radius = 0;
  /// Three corners for each; when there are any, they are the core in place of the box.
  std::span<const Vector3> triangles;
};

}  // namespace platform
