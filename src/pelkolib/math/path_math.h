#pragma once

#include <span>

#include "platform/fwd.h"
#include "platform/math/vector.h"

namespace PelkoLib::Math {

/// A place on a polyline. The path's end is the far end of its last segment, not the start of one beyond.
template <class Point>
struct BasicPathWalker {
  int currentIdx = 0;              ///< The segment from this point to the next holds the place.
  float currentDistanceToIdx = 0;  ///< From the start of that segment.
  Point currentPosition;
};

/// Functions of a polyline. They throw when they would need a point that the path does not have.
template <class Point>
class BasicPathMath {
 public:
  using Path = std::span<const Point>;
  using Walker = BasicPathWalker<Point>;

  BasicPathMath() = delete;

  /// True when it reached the path's end, where the walker then stands. A negative movement does not follow the path
  /// back: it stays on the line of the walker's segment.
  static bool Walk(Path path, Walker& pathWalker, float movement);
  /// True when it went past the path's start, where the walker then stands.
  static bool WalkBack(Path path, Walker& pathWalker, float movement);

  static Walker GetStartWalker(Path path);
  static Walker GetEndWalker(Path path);

  static Point GetPosition(Path path, int currentIdx, float currentDistanceToIdx);

  /// A unit vector, or zero for a segment of no length. From the last point on, it is the last segment's.
  static Point GetDirection(Path path, int currentIdx);
  static Point GetDirection(Path path, const Walker& walker) { return GetDirection(path, walker.currentIdx); }

  static float GetLength(Path path);
  static float GetSegmentLength(Path path, int idx);

  /// Along the path; positive when `p1` is further on than `p2`.
  static float GetSignedDistance(Path path, const Walker& p1, const Walker& p2);

  /// The first of equally near segments wins.
  static Walker GetClosestPointOnPath(Path path, const Point& pos);

  /// The first of the nearest behaviours in a list of references; empty for an empty list. Throws std::bad_cast at
  /// one that is no `T`.
  template <class T, class List>
  static platform::Ref<T> GetClosestPoint(const Point& pos, const List& list) {
    T* closest = nullptr;
    float closestDistance = 0;
    for (const auto& element : list) {
      T& candidate = dynamic_cast<T&>(*element);
      const float distance = platform::LengthSquared(Point(candidate.GetTransform().Position()) - pos);
      if (closest && !(distance < closestDistance)) continue;
      closest = &candidate;
      closestDistance = distance;
    }
    return closest;
  }
};

using PathWalker = BasicPathWalker<platform::Vector3>;
using PathWalker2D = BasicPathWalker<platform::Vector2>;
using PathMath = BasicPathMath<platform::Vector3>;
using PathMath2D = BasicPathMath<platform::Vector2>;

}  // namespace PelkoLib::Math
