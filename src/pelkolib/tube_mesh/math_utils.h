#pragma once

#include "platform/math/vector.h"

namespace Pelko::LineRenderer3D::MathUtils {

/// Not of unit length, and zero for a vector along -x or -z.
inline platform::Vector3 GetOrthogonal(const platform::Vector3& vec) {
  return vec.z < vec.x ? platform::Vector3(vec.y, -vec.x, 0) : platform::Vector3(0, -vec.z, vec.y);
}

/// `t` is not clamped.
inline platform::Vector3 CalculateBezier(const platform::Vector3& startPos, const platform::Vector3& startPosHandle,
                                         const platform::Vector3& endPos, const platform::Vector3& endPosHandle,
                                         float t) {
  const float u = 1 - t;
  return u * u * u * startPos + 3 * u * u * t * startPosHandle + 3 * u * t * t * endPosHandle + t * t * t * endPos;
}

}  // namespace Pelko::LineRenderer3D::MathUtils
