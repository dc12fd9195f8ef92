#pragma once

#include <glm/mat4x4.hpp>
#include <glm/matrix.hpp>

#include "platform/math/quaternion.h"

namespace platform {

/// Column-major, acting on column vectors. A default-constructed matrix is the identity.
using Matrix4 = glm::mat4;

/// Scales, then turns, then moves.
inline Matrix4 Trs(const Vector3& position, const Quaternion& rotation, const Vector3& scale) {
  const glm::mat3 turn = glm::mat3_cast(rotation);
  return {Vector4(turn[0] * scale.x, 0), Vector4(turn[1] * scale.y, 0), Vector4(turn[2] * scale.z, 0),
          Vector4(position, 1)};
}

inline Matrix4 Inverse(const Matrix4& matrix) { return glm::inverse(matrix); }

/// For affine matrices: there is no perspective division.
inline Vector3 MultiplyPoint(const Matrix4& matrix, const Vector3& point) { return matrix * Vector4(point, 1); }

/// Takes normals where `matrix` takes points, though not at their length. It stays finite for a flattened shape.
inline glm::mat3 NormalMatrix(const Matrix4& matrix) {
  const glm::mat3 axes(matrix);
  const glm::mat3 cofactors(Cross(axes[1], axes[2]), Cross(axes[2], axes[0]), Cross(axes[0], axes[1]));
  return cofactors * Sign(glm::determinant(axes));
}

}  // namespace platform
