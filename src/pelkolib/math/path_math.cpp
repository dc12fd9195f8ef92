/*
 * Moves walkers along a polyline and measures distances on it, with the same code for 2D and 3D
 * points. A walker's segment index, distance and position describe one place, so the functions
 * that move it replace all three together. Walking spends the movement segment by segment,
 * forwards or backwards, until what is left fits into one.
 */
#include "pelkolib/math/path_math.h"

#include <algorithm>
#include <limits>

#include "pelkolib/core/checked.h"
#include "pelkolib/math/line_math.h"

namespace PelkoLib::Math {

using namespace platform;

namespace {

// Lifts 2D points to z = 0, so that the 3D closest-point function serves both kinds of path.
Vector3 InSpace(const Vector2& point) { return {point, 0}; }
Vector3 InSpace(const Vector3& point) { return point; }

template <class Point>
Point Segment(std::span<const Point> path, int idx) {
  const Point& start = At(path, idx);
  return At(path, idx + 1) - start;
}

template <class Point>
float LengthBetween(std::span<const Point> path, int firstIdx, int lastIdx) {
  float length = 0;
  for (int i = firstIdx; i < lastIdx; ++i) length += Length(Segment(path, i));
  return length;
}

}  // namespace

template <class Point>
bool BasicPathMath<Point>::Walk(Path path, Walker& pathWalker, float movement) {
  // Counted from the segment's start. On segments of lengths 3 and 4, a walker at 1 on the first
  // that moves by 5 has 6 to go, spends 3, and stops at 3 on the second.
  float remaining = pathWalker.currentDistanceToIdx + movement;
  for (int i = pathWalker.currentIdx; i < Count(path) - 1; ++i) {
    const Point segment = Segment(path, i);
    const float length = Length(segment);
    // Landing exactly on a point moves on to the next segment's start, or to the path's end after
    // the last. With nothing negative remaining, a segment of no length is skipped and never
    // divides.
    if (remaining < length) {
      pathWalker = {i, remaining, path[i] + segment / length * remaining};
      return false;
    }
    remaining -= length;
  }
  pathWalker = GetEndWalker(path);
  return true;
}

template <class Point>
bool BasicPathMath<Point>::WalkBack(Path path, Walker& pathWalker, float movement) {
  int idx = pathWalker.currentIdx;
  float distance = pathWalker.currentDistanceToIdx - movement;
  while (distance < 0 && --idx >= 0) distance += GetSegmentLength(path, idx);
  // The loop has stopped at a distance of zero or more, or has run out of segments. Landing
  // exactly on the start is the first case, and so returns false.
  pathWalker = idx < 0 ? GetStartWalker(path) : Walker{idx, distance, GetPosition(path, idx, distance)};
  return idx < 0;
}

template <class Point>
auto BasicPathMath<Point>::GetStartWalker(Path path) -> Walker {
  return {0, 0, At(path, 0)};
}

template <class Point>
auto BasicPathMath<Point>::GetEndWalker(Path path) -> Walker {
  const int lastSegment = Count(path) - 2;
  // The full length of the last segment, not zero on a segment beyond it, lets `WalkBack` and
  // `GetSignedDistance` start from here like from any other place.
  return {lastSegment, GetSegmentLength(path, lastSegment), path.back()};
}

template <class Point>
Point BasicPathMath<Point>::GetPosition(Path path, int currentIdx, float currentDistanceToIdx) {
  return At(path, currentIdx) + Normalized(Segment(path, currentIdx)) * currentDistanceToIdx;
}

template <class Point>
Point BasicPathMath<Point>::GetDirection(Path path, int currentIdx) {
  return Normalized(Segment(path, std::min(currentIdx, Count(path) - 2)));
}

template <class Point>
float BasicPathMath<Point>::GetLength(Path path) {
  return LengthBetween(path, 0, Count(path) - 1);
}

template <class Point>
float BasicPathMath<Point>::GetSegmentLength(Path path, int idx) {
  return Length(Segment(path, idx));
}

template <class Point>
float BasicPathMath<Point>::GetSignedDistance(Path path, const Walker& p1, const Walker& p2) {
  // `LengthBetween` only counts forwards and gives 0 for a reversed range, so the walker further
  // on has to come first.
  if (p1.currentIdx < p2.currentIdx) return -GetSignedDistance(path, p2, p1);
  // With lengths 3 and 4, `p1` at 1 on the second segment and `p2` at 2 on the first are 3 - 2 + 1
  // = 2 apart.
  return LengthBetween(path, p2.currentIdx, p1.currentIdx) - p2.currentDistanceToIdx + p1.currentDistanceToIdx;
}

template <class Point>
auto BasicPathMath<Point>::GetClosestPointOnPath(Path path, const Point& pos) -> Walker {
  using Pelko::PelkoLib::Math::LineMath::GetClosestPointOnLineSegment;

  // The index stays -1 for a path without segments, and the checked access after the loop then
  // throws.
  Walker closest{.currentIdx = -1};
  float closestDistance = std::numeric_limits<float>::max();
  for (int i = 0; i < Count(path) - 1; ++i) {
    const Point candidate = GetClosestPointOnLineSegment(InSpace(pos), InSpace(path[i]), InSpace(path[i + 1]));
    const float distance = LengthSquared(candidate - pos);
    if (distance < closestDistance) {
      closestDistance = distance;
      closest = {i, 0, candidate};
    }
  }
  // The point lies on the segment, so its straight distance from the start is also the distance
  // along it. Only the winner needs this square root.
  closest.currentDistanceToIdx = Distance(At(path, closest.currentIdx), closest.currentPosition);
  return closest;
}

template class BasicPathMath<Vector2>;
template class BasicPathMath<Vector3>;

}  // namespace PelkoLib::Math
