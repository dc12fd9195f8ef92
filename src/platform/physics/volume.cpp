/*
 * Builds placements and volumes, and computes the box around a volume that the world compares
 * before it measures exact gaps.
 */
#include "platform/physics/volume.h"

#include "platform/scene/transform.h"

namespace platform {

template <int N>
Placement Placement::Of(const Transform& transform) {
  if constexpr (N == 3) {
    return {transform.Position(), transform.Rotation()};
  } else {
    // The angle is that of the right axis as seen in the plane: (0, 1, 0) gives 90 degrees.
    const Vector3 right = transform.Right();
    return InPlane(transform.Position(), std::atan2(right.y, right.x));
  }
}

template Placement Placement::Of<2>(const Transform&);
template Placement Placement::Of<3>(const Transform&);

Placement Placement::InPlane(const Vector2& position, float radians) {
  return {Widen(position), glm::angleAxis(radians, Axis::forward)};
}

Volume Volume::Capsule(const Placement& placement, float height, float radius) {
  // Height 4 and radius 1 leave a core reaching 1 each way. A height below the diameter leaves a
  // sphere.
  return {placement, {0, std::max(height / 2 - radius, 0.0f), 0}, radius};
}

Bounds Volume::GetBounds() const {
  const glm::mat3 turn = glm::mat3_cast(placement.rotation);
  if (triangles.empty()) {
    // Extents (2, 1, 0) turned 90 degrees about z reach (1, 2, 0).
    const glm::mat3 reach(glm::abs(turn[0]), glm::abs(turn[1]), glm::abs(turn[2]));
    return {placement.position, (reach * halfExtents + radius) * 2.0f};
  }
  Vector3 min = turn * triangles.front();
  Vector3 max = min;
  for (const Vector3& corner : triangles) {
    min = glm::min(min, turn * corner);
    max = glm::max(max, turn * corner);
  }
  return Bounds::FromMinMax(placement.position + min - radius, placement.position + max + radius);
}

}  // namespace platform
