/*
 * Builds outlines as lists of points by turning an offset step by step about a centre. FillArc
 * does this for circles and for both ends of a capsule, while the rectangle is written out corner
 * by corner. The circle templates serve 2D and 3D points alike.
 */
#include "pelkolib/math/shapes.h"

#include <span>

#include "pelkolib/core/checked.h"
#include "pelkolib/math/vector_math.h"

namespace PelkoLib::Math::Shapes {

using namespace platform;

namespace {

/// Fills `points` with an arc about `center` that starts at `offset` from it and turns clockwise by `step` degrees.
template <class Point>
void FillArc(std::span<Point> points, const Point& center, Vector2 offset, float step) {
  // The first point stands exactly at `offset`, and n points span n - 1 steps.
  for (Point& point : points) {
    point = center + Point(Vector3(offset, 0));
    offset = VectorMath::Rotate(offset, -step);
  }
}

template <class Point>
std::vector<Point> OpenCircle(const Point& center, float radius, int nPoints) {
  std::vector<Point> points(static_cast<std::size_t>(nPoints));
  // One step more would return to the start: 4 points turn by 90 degrees and end at the left.
  FillArc<Point>(points, center, {0, radius}, 360 / static_cast<float>(nPoints));
  return points;
}

template <class Point>
std::vector<Point> ClosedCircle(const Point& center, float radius, int nPoints) {
  std::vector<Point> points = OpenCircle(center, radius, nPoints - 1);
  // `front()` may not be called on an empty vector, which is what `nPoints` of 1 leaves here.
  points.push_back(points.empty() ? Point(0) : points.front());
  return points;
}

}  // namespace

std::vector<Vector2> Circle(const Vector2& center, float radius, int nPoints) {
  return OpenCircle(center, radius, nPoints);
}

std::vector<Vector3> Circle(const Vector3& center, float radius, int nPoints) {
  return OpenCircle(center, radius, nPoints);
}

std::vector<Vector2> CircleLoop(const Vector2& center, float radius, int nPoints) {
  return ClosedCircle(center, radius, nPoints);
}

std::vector<Vector3> CircleLoop(const Vector3& center, float radius, int nPoints) {
  return ClosedCircle(center, radius, nPoints);
}

std::vector<Vector2> Rect(const Vector2& center, const Vector2& size) {
  const Vector2 min = center - size / 2.0f;
  const Vector2 max = center + size / 2.0f;
  return {{min.x, max.y}, max, {max.x, min.y}, min};
}

std::vector<Vector2> Capsule(const Vector2& p1, const Vector2& p2, float radius, int nHalfCirclePoints) {
  const float length = Distance(p1, p2);
  // Equal centres give no direction to divide out below. The circle keeps the same number of
  // points.
  if (length == 0) return Circle(p1, radius, 2 * nHalfCirclePoints);

  const auto half = static_cast<std::size_t>(nHalfCirclePoints);
  // Both ends of the half circle are points, so 3 points make 2 steps of 90 degrees.
  const float step = 180 / static_cast<float>(nHalfCirclePoints - 1);
  const Vector2 rightSide = VectorMath::Rotate90((p2 - p1) / length) * radius;
  std::vector<Vector2> points(2 * half);
  FillArc(std::span(points).first(half), p1, rightSide, step);
  // Starts from the offset at which the first arc stopped, so that arc must be filled before. The
  // straight side between them then runs parallel to p1 p2.
  FillArc(std::span(points).last(half), p2, At(points, nHalfCirclePoints - 1) - p1, step);
  return points;
}

}  // namespace PelkoLib::Math::Shapes
