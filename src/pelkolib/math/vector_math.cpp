/*
 * Small vector helpers built on the platform's rays, projections and signed angles. The public
 * functions for single axes, planes and angles mostly pass their arguments to one shared
 * calculation.
 */
#include "pelkolib/math/vector_math.h"

namespace PelkoLib::Math::VectorMath {

using namespace platform;

namespace {

Vector3 RayToPointAt(const Ray& ray, int axis, float coordinate) {
  return ray.GetPoint((coordinate - ray.origin[axis]) / ray.direction[axis]);
}

// Takes an angle that is positive counter-clockwise: 90 becomes 270, and -90 becomes 90.
float ToClockwise(float signedAngle) { return signedAngle > 0 ? 360 - signedAngle : -signedAngle; }

}  // namespace

Vector3 RayToPointAtX(const Ray& ray, float x) { return RayToPointAt(ray, 0, x); }
Vector3 RayToPointAtY(const Ray& ray, float y) { return RayToPointAt(ray, 1, y); }
Vector3 RayToPointAtZ(const Ray& ray, float z) { return RayToPointAt(ray, 2, z); }

Vector3 RayPointOnPlane(const Ray& ray, const Plane& plane) { return ray.GetPoint(plane.Raycast(ray).distance); }

Vector3 GetOrthogonal(const Vector3& vec) {
  // Its dot product with `vec` cancels to zero. It vanishes itself when z is 0 and x is -y, as for
  // (1, -1, 0); the second candidate then gives (1, 1, 1) before scaling.
  const Vector3 first = Normalized(Vector3(vec.z, vec.z, -vec.x - vec.y));
  return first != Vector3(0) ? first : Normalized(Vector3(-vec.y - vec.z, vec.x, vec.x));
}

float ClockwiseAngle(const Vector2& from, const Vector2& to) { return ToClockwise(SignedAngle(from, to)); }

float ClockwiseAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
  return ToClockwise(SignedAngle(from, to, axis));
}

float DistanceOnPlane(const Vector3& v1, const Vector3& v2, const Vector3& planeNormal) {
  return Distance(ProjectOnPlane(v1, planeNormal), ProjectOnPlane(v2, planeNormal));
}

float DistanceOnPlaneXY(const Vector3& v1, const Vector3& v2) { return DistanceOnPlane(v1, v2, Axis::forward); }
float DistanceOnPlaneXZ(const Vector3& v1, const Vector3& v2) { return DistanceOnPlane(v1, v2, Axis::up); }
float DistanceOnPlaneYZ(const Vector3& v1, const Vector3& v2) { return DistanceOnPlane(v1, v2, Axis::right); }

Vector3 Clamp(const Vector3& value, const Vector3& min, const Vector3& max) {
  // The qualifier is needed: for floats, the plain name would find only the vector overloads of
  // this namespace.
  return {platform::Clamp(value.x, min.x, max.x), platform::Clamp(value.y, min.y, max.y),
          platform::Clamp(value.z, min.z, max.z)};
}

Vector3 Clamp(const Vector3& value, float min, float max) { return Clamp(value, Vector3(min), Vector3(max)); }

Vector2 Rotate(const Vector2& v, float degrees) {
  const float radians = degrees * degreesToRadians;
  // RotateMinus90 is the counter-clockwise quarter turn, so (1, 0) turned by 90 degrees comes out
  // as (0, 1), up to rounding.
  return v * std::cos(radians) + RotateMinus90(v) * std::sin(radians);
}

}  // namespace PelkoLib::Math::VectorMath
