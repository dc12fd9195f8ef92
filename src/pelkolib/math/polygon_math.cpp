/*
 * Measures, tests and alters closed polygons given as spans of corners. The signed area, the
 * winding test and the inside test all rest on one walk over the edges, ForEachEdge, which hands
 * them 2D ends. Resizing and shifting write into the caller's points.
 */
#include "pelkolib/math/polygon_math.h"

#include <numeric>

namespace PelkoLib::Math::PolygonMath {

using namespace platform;

namespace {

template <class Point, class Visit>
void ForEachEdge(std::span<const Point> polygon, Visit visit) {
  // Starts with the closing edge, from the last point to the first. For an empty polygon
  // `previous` wraps round, but the loop ends before using it.
  for (std::size_t i = 0, previous = polygon.size() - 1; i < polygon.size(); previous = i++) {
    visit(Vector2(polygon[previous]), Vector2(polygon[i]));
  }
}

template <class Point>
float Area(std::span<const Point> points) {
  float sum = 0;
  ForEachEdge(points, [&](const Vector2& from, const Vector2& to) { sum += Cross(from, to); });
  // The square (0,0), (1,0), (1,1), (0,1) sums to 2, which gives 1.
  return sum * 0.5f;
}

template <class Point>
bool Contains(std::span<const Point> polygon, const Vector2& point) {
  bool inside = false;
  ForEachEdge(polygon, [&](const Vector2& from, const Vector2& to) {
    // Also skips level edges, so the division below never has a zero divisor.
    if ((from.y > point.y) == (to.y > point.y)) return;
    const float crossingX = (from.x - to.x) * (point.y - to.y) / (from.y - to.y) + to.x;
    if (point.x < crossingX) inside = !inside;
  });
  return inside;
}

template <class Point>
void Resize(std::span<Point> polygon, float offset) {
  // A copy, since each corner needs its neighbours where they stood before any moved.
  const std::vector<Point> given(polygon.begin(), polygon.end());
  const std::size_t n = given.size();
  for (std::size_t i = 0; i < n; ++i) {
    const Point fromPrevious = Normalized(given[i] - given[(i + n - 1) % n]);
    const Point fromNext = Normalized(given[i] - given[(i + 1) % n]);
    // `offset` is how far the corner goes, not the edges: at a right angle, 1 moves each edge by
    // about 0.71.
    polygon[i] += Normalized(fromPrevious + fromNext) * offset;
  }
}

}  // namespace

float SignedArea(std::span<const Vector2> points) { return Area(points); }
float SignedArea(std::span<const Vector3> points) { return Area(points); }

bool IsClockwise(std::span<const Vector2> points) { return Area(points) > 0; }
bool IsClockwise(std::span<const Vector3> points) { return Area(points) > 0; }

void ResizePolygon(std::span<Vector2> polygon, float offset) { Resize(polygon, offset); }
void ResizePolygon(std::span<Vector3> polygon, float offset) { Resize(polygon, offset); }

bool IsInsidePolygon(std::span<const Vector2> polygon, const Vector2& point) { return Contains(polygon, point); }
bool IsInsidePolygon(std::span<const Vector3> polygon, const Vector2& point) { return Contains(polygon, point); }

Vector3 Center(std::span<const Vector2> polygon) {
  return {std::accumulate(polygon.begin(), polygon.end(), Vector2(0)) / static_cast<float>(polygon.size()), 0};
}

void Shift(std::span<Vector2> polygon, Vector2 offset) {
  for (Vector2& point : polygon) point += offset;
}

}  // namespace PelkoLib::Math::PolygonMath
