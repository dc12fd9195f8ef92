#include "pelkolib/math/plane_math.h"

#include <numeric>
#include <vector>

#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>

namespace Pelko::PelkoLib::Math::PlaneMath {

using namespace platform;

namespace {

/// How a set of points spreads about its mean.
class Scatter {
 public:
  Scatter(std::span<const Vector3> points, const Vector3& mean) {
    for (const Vector3& point : points) matrix += glm::outerProduct(point - mean, point - mean);
  }

  // Power iteration never leaves a start that is at right angles to the axis it should find: it ends on a lesser axis,
  // or on zero. No axis is at right angles to all of x, y and z, so a run from one of those shows such a miss up.
  Vector3 WidestAxis(const Vector3& start, int iters) const {
    constexpr float nearlyAtRightAngles = 0.1f;
    const Vector3 found = Iterate(start, iters);
    Vector3 widest = found;
    for (const Vector3& axis : {Axis::right, Axis::up, Axis::forward}) {
      const Vector3 rival = Iterate(axis, iters);
      if (std::abs(Dot(rival, found)) < nearlyAtRightAngles && SpreadAlong(rival) > SpreadAlong(widest)) widest = rival;
    }
    return widest;
  }

 private:
  Vector3 Iterate(Vector3 direction, int iters) const {
    for (int i = 0; i < iters; ++i) direction = Normalized(matrix * direction);
    return direction;
  }

  float SpreadAlong(const Vector3& direction) const { return Dot(direction, matrix * direction); }

  glm::mat3 matrix{0};
};

}  // namespace

float AngleBetweenPlanes(const platform::Plane& p1, const platform::Plane& p2) {
  return 180 - Angle(p1.normal, p2.normal);
}

void Line(std::span<const Vector3> points, Vector3& origin, Vector3& direction, int iters) {
  if (Normalized(direction) == Vector3(0) || !std::isfinite(direction.x)) direction = Axis::up;
  origin = std::accumulate(points.begin(), points.end(), Vector3(0)) / static_cast<float>(points.size());
  if (iters > 0) direction = Scatter(points, origin).WidestAxis(direction, iters);
}

void Plane(std::span<const Vector3> points, Vector3& position, Vector3& normal, int iters) {
  Vector3 widest = Axis::right;
  Line(points, position, widest, iters / 2);

  std::vector<Vector3> flattened(points.begin(), points.end());
  for (Vector3& point : flattened) point = position + ProjectOnPlane(point - position, widest);
  Vector3 secondWidest = Axis::right;
  Line(flattened, position, secondWidest, iters / 2);

  normal = Normalized(Cross(widest, secondWidest));
}

}  // namespace Pelko::PelkoLib::Math::PlaneMath
