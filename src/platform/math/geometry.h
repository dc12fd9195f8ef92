#pragma once

#include <span>

#include <glm/common.hpp>

#include "platform/math/vector.h"

namespace platform {

struct Ray {
  Ray() = default;
  Ray(const Vector3& origin, const Vector3& direction) : origin(origin), direction(Normalized(direction)) {}

  Vector3 GetPoint(float distance) const { return origin + direction * distance; }

  Vector3 origin;
  Vector3 direction;
};

/// The points p with Dot(normal, p) + distance = 0.
struct Plane {
  /// `distance` is signed: a plane behind the ray's origin is a miss at a negative distance, a parallel one at 0.
  struct Cast {
    bool hit = false;
    float distance = 0;
  };

  Plane() = default;
  Plane(const Vector3& direction, const Vector3& point)
      : normal(Normalized(direction)), distance(-Dot(normal, point)) {}

  /// Positive on the side that the normal points to.
  float SignedDistance(const Vector3& point) const { return Dot(normal, point) + distance; }

  Cast Raycast(const Ray& ray) const {
    const float approach = Dot(normal, ray.direction);
    if (approach == 0) return {};
    const float along = -SignedDistance(ray.origin) / approach;
    return {along > 0, along};
  }

  Vector3 normal;
  float distance = 0;
};

/// A box along the world's axes.
struct Bounds {
  static Bounds FromMinMax(const Vector3& min, const Vector3& max) { return {(min + max) * 0.5f, max - min}; }

  Vector3 Extents() const { return size * 0.5f; }
  Vector3 Min() const { return center - Extents(); }
  Vector3 Max() const { return center + Extents(); }

  void Encapsulate(const Vector3& point) { Encapsulate(Bounds{point, {}}); }
  void Encapsulate(const Bounds& other) {
    *this = FromMinMax(glm::min(Min(), other.Min()), glm::max(Max(), other.Max()));
  }

  Vector3 center;
  Vector3 size;
};

/// False when the box lies wholly behind one of the planes, as a box outside a camera's frustum does.
inline bool TouchesVolume(std::span<const Plane> planes, const Bounds& box) {
  for (const Plane& plane : planes) {
    if (plane.SignedDistance(box.center) + Dot(glm::abs(plane.normal), box.Extents()) < 0) return false;
  }
  return true;
}

/// A rectangle by its lowest corner and its size.
struct Rect {
  Vector2 Max() const { return min + size; }
  Vector2 Center() const { return min + size * 0.5f; }
  bool Contains(const Vector2& point) const {
    return point.x >= min.x && point.y >= min.y && point.x < Max().x && point.y < Max().y;
  }

  Vector2 min;
  Vector2 size;
};

}  // namespace platform
