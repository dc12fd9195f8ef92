/*
 * Converts between rotations and angles, axes or directions, and measures and blends rotations.
 * Most results pass through Normalized, which also turns degenerate input into the identity.
 */
#include "platform/math/quaternion.h"

#include <algorithm>

namespace platform {
namespace {

float WrappedDegrees(float radians) {
  // Takes what atan2 returns, so one added turn is enough: -90 becomes 270.
  const float degrees = radians * radiansToDegrees;
  // Rounding noise just below zero reads better as 0 than as 359.9999.
  return degrees < -1e-3f ? degrees + 360 : std::max(degrees, 0.0f);
}

}  // namespace

Quaternion Euler(const Vector3& angles) {
  const Vector3 radians = angles * degreesToRadians;
  return glm::angleAxis(radians.y, Axis::up) * glm::angleAxis(radians.x, Axis::right) *
         glm::angleAxis(radians.z, Axis::forward);
}

Vector3 EulerAngles(const Quaternion& rotation) {
  const glm::mat3 m = glm::mat3_cast(Normalized(rotation));
  // m[2] is where +z ends up, and cosX its horizontal length. That is never negative, so x stays
  // within 90 degrees of level: Euler(100, 0, 0) reads back as (80, 180, 180).
  const float cosX = std::hypot(m[2].x, m[2].z);
  const float x = WrappedDegrees(std::atan2(-m[2].y, cosX));
  // Looking straight up or down, y and z turn about the same line; y takes all of it.
  if (cosX < 1e-4f) return {x, WrappedDegrees(std::atan2(-m[0].z, m[0].x)), 0};
  return {x, WrappedDegrees(std::atan2(m[2].x, m[2].z)), WrappedDegrees(std::atan2(m[0].y, m[1].y))};
}

Quaternion AngleAxis(float angle, const Vector3& axis) {
  const Vector3 unit = Normalized(axis);
  return unit == Vector3(0) ? Quaternion() : glm::angleAxis(angle * degreesToRadians, unit);
}

Quaternion FromToRotation(const Vector3& from, const Vector3& to) {
  const Vector3 a = Normalized(from);
  const Vector3 b = Normalized(to);
  // Opposite directions have no cross product to turn about, so any perpendicular axis serves; the
  // test avoids one nearly parallel to `a`.
  if (Dot(a, b) < -0.999999f) return AngleAxis(180, Cross(a, std::abs(a.x) < 0.9f ? Axis::right : Axis::up));
  // Normalizing (1 + cos, sin * axis) halves the angle, as a quaternion needs: a right angle gives
  // (1, axis), which is 45 degrees.
  return Normalized(Quaternion(1 + Dot(a, b), Cross(a, b)));
}

Quaternion LookRotation(const Vector3& forward, const Vector3& up) {
  const Vector3 z = Normalized(forward);
  const Vector3 x = Normalized(Cross(up, z));
  // `up` is parallel to `forward`, or one of them is zero, so it cannot fix the roll.
  if (x == Vector3(0)) return FromToRotation(Axis::forward, z);
  return glm::quat_cast(glm::mat3(x, Cross(z, x), z));
}

Quaternion Normalized(const Quaternion& rotation) {
  const float length = glm::length(rotation);
  return length == 0 ? Quaternion() : rotation / length;
}

float Angle(const Quaternion& a, const Quaternion& b) {
  // A quaternion and its negative are the same rotation, hence the absolute value.
  const float cosine = std::abs(glm::dot(a, b));
  return cosine > 0.999999f ? 0 : 2 * std::acos(cosine) * radiansToDegrees;
}

Quaternion SlerpUnclamped(const Quaternion& from, const Quaternion& to, float t) {
  return Normalized(glm::slerp(from, to, t));
}

Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxAngle) {
  const float angle = Angle(from, to);
  // The test for 0 also guards the division.
  return angle == 0 || maxAngle >= angle ? to : SlerpUnclamped(from, to, maxAngle / angle);
}

}  // namespace platform
