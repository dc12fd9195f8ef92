#pragma once

#include <glm/gtc/quaternion.hpp>

#include "platform/math/vector.h"

namespace platform {

/// A default-constructed rotation is the identity; the four-number constructor takes w first.
/// `q * v` turns a vector, and `a * b` applies `b` first. All angles are in degrees.
using Quaternion = glm::quat;

/// Turns about z, then x, then y.
Quaternion Euler(const Vector3& angles);
inline Quaternion Euler(float x, float y, float z) { return Euler({x, y, z}); }

/// The inverse of Euler, each angle in [0, 360).
Vector3 EulerAngles(const Quaternion& rotation);

/// The axis need not be a unit vector; a zero axis gives the identity.
Quaternion AngleAxis(float angle, const Vector3& axis);

/// The shortest turn that takes one direction to the other.
Quaternion FromToRotation(const Vector3& from, const Vector3& to);

/// Takes +z to `forward` and keeps +y as near to `up` as it can. A zero `forward` gives the identity.
Quaternion LookRotation(const Vector3& forward, const Vector3& up = Axis::up);

inline Quaternion Inverse(const Quaternion& rotation) { return glm::conjugate(rotation); }

/// An all-zero quaternion counts as no rotation.
Quaternion Normalized(const Quaternion& rotation);

/// 0 for rotations less than about 0.16 degrees apart.
float Angle(const Quaternion& a, const Quaternion& b);

/// Both go the shorter way round.
Quaternion SlerpUnclamped(const Quaternion& from, const Quaternion& to, float t);
inline Quaternion Slerp(const Quaternion& from, const Quaternion& to, float t) {
  return SlerpUnclamped(from, to, Clamp01(t));
}

/// Never overshoots.
Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxAngle);

}  // namespace platform
