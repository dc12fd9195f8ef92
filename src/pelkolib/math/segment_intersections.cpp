/*
 * Finds the points where segments touch or cross, for one pair or for a whole set. Every route
 * ends in AppendIntersections, which tries touching ends first and a proper crossing only after
 * that. The sweep walks the ends from left to right and keeps a list of the segments it is inside,
 * so that pairs apart in x are never tested. The plain double loop tests all pairs.
 */
#include "pelkolib/math/segment_intersections.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "pelkolib/math/line_math.h"

namespace Pelko::PelkoLib::Math::LineMath {

using namespace platform;

namespace {

constexpr float touchingDistance = 0.0001f;

bool isPointOnLineSegment(const Vector2& point, const LineSegment& lineSegment) {
  const Vector2 closest = GetClosestPointOnLineSegment({point, 0}, {lineSegment.p1, 0}, {lineSegment.p2, 0});
  return Distance(point, closest) <= touchingDistance;
}

bool AppendTouchingEnds(const LineSegment& of, const LineSegment& on, std::vector<Vector2>& points) {
  const std::size_t before = points.size();
  for (const Vector2& end : {of.p1, of.p2}) {
    if (isPointOnLineSegment(end, on)) points.push_back(end);
  }
  return points.size() > before;
}

bool BoxesOverlap(const LineSegment& a, const LineSegment& b) {
  const auto overlapOn = [&](int axis) {
    return std::min(a.p1[axis], a.p2[axis]) <= std::max(b.p1[axis], b.p2[axis]) &&
           std::min(b.p1[axis], b.p2[axis]) <= std::max(a.p1[axis], a.p2[axis]);
  };
  return overlapOn(0) && overlapOn(1);
}

// An end exactly on `line` counts with the side that ClockwiseFinder calls false.
bool Straddles(const LineSegment& segment, const LineSegment& line) {
  return ClockwiseFinder(segment.p1, line.p1, line.p2) != ClockwiseFinder(segment.p2, line.p1, line.p2);
}

void AppendIntersections(const LineSegment& a, const LineSegment& b, std::vector<Vector2>& points) {
  // The second call runs only when the first finds nothing, so an end that both segments share is
  // listed once. For 0 to 2 and 1 to 3 on one line, only the end at 2 is listed.
  if (AppendTouchingEnds(a, b, points) || AppendTouchingEnds(b, a, points)) return;
  // For two stretches of one line only rounding decides which side an end is on; their boxes tell them apart.
  if (!BoxesOverlap(a, b) || !Straddles(a, b) || !Straddles(b, a)) return;
  if (Vector2 crossing; FindLineIntersection(a.p1, a.p2, b.p1, b.p2, crossing)) points.push_back(crossing);
}

/// A segment begins a little early, and before any ends at the same x. So it begins before it ends, and segments that
/// only just touch are active together.
std::vector<LinePoint> EndsInSweepOrder(std::span<LineSegment> segments) {
  std::vector<LinePoint> ends;
  for (LineSegment& segment : segments) {
    if (std::isunordered(segment.p1.x, segment.p2.x)) continue;  // Has no place in the order, and meets nothing.
    // An upright segment takes p2 as its left end and p1 as its right, so it still has one of
    // each.
    const bool rightward = segment.p1.x < segment.p2.x;
    ends.emplace_back(segment, segment.p1, rightward);
    ends.emplace_back(segment, segment.p2, !rightward);
  }
  std::ranges::stable_sort(ends, {}, [](const LinePoint& end) {
    // A segment starting at 2.00005 sorts at 1.99995, ahead of one ending at 2, so the two are
    // tested. False sorts before true, which puts the left end first on a tie.
    return std::pair(end.isLeft ? end.point.x - touchingDistance : end.point.x, !end.isLeft);
  });
  return ends;
}

}  // namespace

bool ClockwiseFinder(const Vector2& p1, const Vector2& p2, const Vector2& p3) { return Cross(p2 - p1, p3 - p1) > 0; }

bool IsLinesIntersecting(const Vector2& p1, const Vector2& p2, const Vector2& p3, const Vector2& p4,
                         std::vector<Vector2>& intersection) {
  const LineSegment first(p1, p2);
  const LineSegment second(p3, p4);
  intersection.clear();
  AppendIntersections(first, second, intersection);
  return !intersection.empty();
}

std::vector<Vector2> SweepLineAlgorithm(std::span<const Line2D> lines) {
  std::vector<LineSegment> segments;
  // All segments must be in place before the ends are made: these point into the vector, and its
  // growth would leave them dangling.
  for (const Line2D& line : lines) segments.emplace_back(line.p1, line.p2);

  std::vector<Vector2> points;
  std::vector<const LineSegment*> active;  // By rising sweepIndex.
  int nReached = 0;
  for (const LinePoint& end : EndsInSweepOrder(segments)) {
    LineSegment& segment = *end.lineSegmentOfPoint;
    if (end.isLeft) {
      // Rising numbers appended at the back keep `active` sorted, which the binary search below
      // relies on.
      segment.sweepIndex = nReached++;
      active.push_back(&segment);
      continue;
    }
    // A segment is tested when it ends, against those still active, and is gone by the time they
    // end. That is why each pair comes up once.
    const auto later = active.erase(std::ranges::lower_bound(active, segment.sweepIndex, {}, &LineSegment::sweepIndex));
    const auto test = [&](const LineSegment* other) { AppendIntersections(segment, *other, points); };
    std::for_each(later, active.end(), test);
    // Goes back from the neighbour just before the removed segment to the oldest one.
    std::for_each(std::reverse_iterator(later), active.rend(), test);
  }
  return points;
}

std::vector<Vector2> FindLineSegmentIntersectionsN(std::span<const Line2D> lines) {
  std::vector<Vector2> points;
  for (const Line2D& a : lines) {
    for (const Line2D& b : lines) {
      // Compares addresses, so two equal lines at different places are still tested against each
      // other.
      if (&a != &b) AppendIntersections({a.p1, a.p2}, {b.p1, b.p2}, points);
    }
  }
  return points;
}

}  // namespace Pelko::PelkoLib::Math::LineMath
