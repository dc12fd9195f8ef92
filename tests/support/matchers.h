/*
 * Lets gmock compare vectors and rotations and print them readably when a check fails.
 */
#pragma once

#include <ostream>

#include <gmock/gmock.h>

#include "platform/math/quaternion.h"

namespace glm {

// It stands in glm's namespace because gtest finds PrintTo by the namespace of the argument.
template <length_t N>
void PrintTo(const vec<N, float>& v, std::ostream* out) {
  for (length_t i = 0; i < N; ++i) *out << (i == 0 ? "(" : ", ") << v[i];
  *out << ')';
}

inline void PrintTo(const quat& rotation, std::ostream* out) { PrintTo(platform::EulerAngles(rotation), out); }

}  // namespace glm

namespace test {

MATCHER_P2(IsWithin, tolerance, expected, "") { return platform::Distance(arg, expected) <= tolerance; }
// There is no tolerance here: platform::Angle has to return exactly 0.
MATCHER_P(IsRotation, expected, "") { return platform::Angle(arg, expected) == 0; }

inline auto Near(const platform::Vector3& expected, float tolerance = 1e-4f) { return IsWithin(tolerance, expected); }
inline auto Near(const platform::Vector2& expected, float tolerance = 1e-4f) { return IsWithin(tolerance, expected); }

}  // namespace test
