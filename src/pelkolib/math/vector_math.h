#pragma once

#include "platform/math/geometry.h"

/// Angles are in degrees.
namespace PelkoLib::Math::VectorMath {

/// The point may lie behind the ray's origin. It is not finite when the ray does not move along that axis.
platform::Vector3 RayToPointAtX(const platform::Ray& ray, float x);
platform::Vector3 RayToPointAtY(const platform::Ray& ray, float y);
platform::Vector3 RayToPointAtZ(const platform::Ray& ray, float z);

/// The point may lie behind the ray's origin. A parallel ray gives its origin.
platform::Vector3 RayPointOnPlane(const platform::Ray& ray, const platform::Plane& plane);

/// A unit vector, or zero for the zero vector.
platform::Vector3 GetOrthogonal(const platform::Vector3& vec);

/// In [0, 360); 0 when a vector is zero.
float ClockwiseAngle(const platform::Vector2& from, const platform::Vector2& to);
float ClockwiseAngle(const platform::Vector3& from, const platform::Vector3& to, const platform::Vector3& axis);

/// The distance without its part along the normal, which need not be a unit vector.
float DistanceOnPlane(const platform::Vector3& v1, const platform::Vector3& v2, const platform::Vector3& planeNormal);
float DistanceOnPlaneXY(const platform::Vector3& v1, const platform::Vector3& v2);
float DistanceOnPlaneXZ(const platform::Vector3& v1, const platform::Vector3& v2);
float DistanceOnPlaneYZ(const platform::Vector3& v1, const platform::Vector3& v2);

/// Per component; the lower limit is tested first.
platform::Vector3 Clamp(const platform::Vector3& value, const platform::Vector3& min, const platform::Vector3& max);
platform::Vector3 Clamp(const platform::Vector3& value, float min, float max);

/// Counter-clockwise.
platform::Vector2 Rotate(const platform::Vector2& v, float degrees);
/// Clockwise, unlike Rotate(v, 90).
inline platform::Vector2 Rotate90(const platform::Vector2& v) { return {v.y, -v.x}; }
/// Counter-clockwise, unlike Rotate(v, -90).
inline platform::Vector2 RotateMinus90(const platform::Vector2& v) { return {-v.y, v.x}; }

}  // namespace PelkoLib::Math::VectorMath
