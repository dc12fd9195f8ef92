#pragma once

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/math/scalar.h"

namespace platform {

// A default-constructed vector is zero. `==` is exact.
using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;

template <glm::length_t N>
using Vector = glm::vec<N, float>;

/// Space is left-handed.
namespace Axis {
inline const Vector3 right{1, 0, 0};
inline const Vector3 left{-1, 0, 0};
inline const Vector3 up{0, 1, 0};
inline const Vector3 down{0, -1, 0};
inline const Vector3 forward{0, 0, 1};
inline const Vector3 back{0, 0, -1};
}  // namespace Axis

template <glm::length_t N>
float Dot(const Vector<N>& a, const Vector<N>& b) {
  return glm::dot(a, b);
}

inline Vector3 Cross(const Vector3& a, const Vector3& b) { return glm::cross(a, b); }

/// The z of the cross product: positive when `b` lies counter-clockwise of `a`.
inline float Cross(const Vector2& a, const Vector2& b) { return a.x * b.y - a.y * b.x; }

template <glm::length_t N>
float LengthSquared(const Vector<N>& v) {
  return Dot(v, v);
}

template <glm::length_t N>
float Length(const Vector<N>& v) {
  return std::sqrt(LengthSquared(v));
}

template <glm::length_t N>
float Distance(const Vector<N>& a, const Vector<N>& b) {
  return Length(b - a);
}

/// Zero for a vector no longer than 0.00001.
template <glm::length_t N>
Vector<N> Normalized(const Vector<N>& v) {
  const float length = Length(v);
  return length > 1e-5f ? v / length : Vector<N>(0);
}

/// In degrees, from 0 to 180; 0 when a vector is too short to have a direction.
template <glm::length_t N>
float Angle(const Vector<N>& a, const Vector<N>& b) {
  const float lengths = std::sqrt(LengthSquared(a) * LengthSquared(b));
  return lengths < 1e-15f ? 0 : std::acos(Clamp(Dot(a, b) / lengths, -1.0f, 1.0f)) * radiansToDegrees;
}

/// Counter-clockwise is positive.
inline float SignedAngle(const Vector2& from, const Vector2& to) { return Angle(from, to) * Sign(Cross(from, to)); }

/// Positive when `from` x `to` does not point against `axis`.
inline float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
  return Angle(from, to) * Sign(Dot(axis, Cross(from, to)));
}

/// `v` without its part along `normal`, which need not be a unit vector. A zero normal takes nothing away.
inline Vector3 ProjectOnPlane(const Vector3& v, const Vector3& normal) {
  const float lengthSquared = LengthSquared(normal);
  return lengthSquared == 0 ? v : v - normal * Dot(v, normal) / lengthSquared;
}

/// Never overshoots; a negative step moves away.
template <glm::length_t N>
Vector<N> MoveTowards(const Vector<N>& from, const Vector<N>& to, float maxStep) {
  const float distance = Distance(from, to);
  return distance == 0 || distance <= maxStep ? to : from + (to - from) / distance * maxStep;
}

}  // namespace platform
