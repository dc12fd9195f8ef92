/*
 * Finds closest points on lines and segments, and crossings of lines, segments and circles. The
 * line crossings share one calculation, which gives the crossing as a fraction of each segment,
 * and differ in the range of fractions they accept. The circle functions solve for the endless
 * line first and then drop the points outside the segment. Parallel and coincident lines get no
 * early return: infinity and not-a-number run through the arithmetic, and the comparisons are
 * written to sort them out.
 */
#include "pelkolib/math/line_math.h"

#include <limits>

namespace Pelko::PelkoLib::Math::LineMath {

using namespace platform;

namespace {

Vector2 NoPoint() { return Vector2(std::numeric_limits<float>::quiet_NaN()); }

/// Where the lines p1 p2 and p3 p4 cross, as a fraction of each segment: infinite for parallel lines, and not a number
/// for coincident ones.
struct Crossing {
  Crossing(const Vector2& p1, const Vector2& p2, const Vector2& p3, const Vector2& p4) {
    // Zero for parallel lines, which makes the divisions below infinite, or 0 / 0 for coincident
    // ones. For (0, 0) (4, 0) and (1, -1) (1, 1) the fractions come to t1 = 0.25 and t2 = 0.5,
    // which is the point (1, 0).
    const float area = Cross(p2 - p1, p4 - p3);
    t1 = Cross(p3 - p1, p4 - p3) / area;
    t2 = Cross(p3 - p1, p2 - p1) / area;
  }

  // Comparisons with not-a-number are false, so coincident segments fail here without a test of
  // their own.
  bool BothWithin(float low, float high) const { return low <= t1 && t1 <= high && low <= t2 && t2 <= high; }
  bool BothBetween(float low, float high) const { return low < t1 && t1 < high && low < t2 && t2 < high; }

  // Not-a-number passes as well: coincident lines count as meeting, and interpolating by their
  // `t1` gives a point that is not a number.
  bool OfLines() const { return !std::isinf(t1); }
  bool OfSegments() const { return BothWithin(0, 1); }

  /// The place at fraction `t` of the way, or no point when the lines miss each other.
  Vector2 PointAt(const Vector2& from, const Vector2& to, float t) const {
    // The test looks at `t1` and not at `t`, because a clamped infinity would otherwise turn into
    // a segment's end for parallel lines.
    return OfLines() ? LerpUnclamped(from, to, t) : NoPoint();
  }

  float t1;
  float t2;
};

}  // namespace

Vector3 GetClosestPointOnLine(const Vector3& point, const Vector3& lineP1, const Vector3& lineP2) {
  const Vector3 along = lineP2 - lineP1;
  // Dividing by the squared length makes up for `along` not being a unit vector, and saves a
  // square root.
  return lineP1 + along * (Dot(point - lineP1, along) / LengthSquared(along));
}

Vector3 GetClosestPointOnLineSegment(const Vector3& point, const Vector3& lineP1, const Vector3& lineP2) {
  const Vector3 foot = GetClosestPointOnLine(point, lineP1, lineP2);
  // Seen from a foot strictly between the ends, the ends lie in opposite directions and the
  // product is negative. For a segment of no length the foot is not a number, the test fails, and
  // an end is returned.
  if (Dot(lineP1 - foot, lineP2 - foot) < 0) return foot;
  return LengthSquared(point - lineP1) < LengthSquared(point - lineP2) ? lineP1 : lineP2;
}

bool AreLineSegmentsIntersecting(const Vector2& l1P1, const Vector2& l1P2, const Vector2& l2P1, const Vector2& l2P2,
                                 bool includeEndPoints) {
  // The margins are fractions of a segment, not distances: on one 100 long they cut off 0.001 at
  // each end. Segments that merely share an end therefore do not intersect.
  constexpr float low = 0.00001f;
  constexpr float high = 0.99999f;
  const Crossing crossing(l1P1, l1P2, l2P1, l2P2);
  return includeEndPoints ? crossing.BothWithin(low, high) : crossing.BothBetween(low, high);
}

void FindLineIntersection(const Vector2& p1, const Vector2& p2, const Vector2& p3, const Vector2& p4,
                          bool& lineIntersects, bool& segmentIntersects, Vector2& intersection, Vector2& closeP1,
                          Vector2& closeP2) {
  const Crossing crossing(p1, p2, p3, p4);
  lineIntersects = crossing.OfLines();
  segmentIntersects = crossing.OfSegments();
  intersection = crossing.PointAt(p1, p2, crossing.t1);
  // Each fraction is clamped on its own, so each point stays on its own segment: `t1` = 1.5 gives
  // `p2`.
  closeP1 = crossing.PointAt(p1, p2, Clamp01(crossing.t1));
  closeP2 = crossing.PointAt(p3, p4, Clamp01(crossing.t2));
}

bool FindLineIntersection(const Vector2& p1, const Vector2& p2, const Vector2& p3, const Vector2& p4,
                          Vector2& intersection) {
  const Crossing crossing(p1, p2, p3, p4);
  intersection = crossing.PointAt(p1, p2, crossing.t1);
  return crossing.OfLines();
}

bool FindLineSegmentIntersection(const Vector2& p1, const Vector2& p2, const Vector2& p3, const Vector2& p4,
                                 Vector2& intersection) {
  const Crossing crossing(p1, p2, p3, p4);
  intersection = crossing.PointAt(p1, p2, crossing.t1);
  return crossing.OfSegments();
}

bool FindLineSegmentIntersection(const Line2D& line1, const Line2D& line2, Vector2& intersection) {
  return FindLineSegmentIntersection(line1.p1, line1.p2, line2.p1, line2.p2, intersection);
}

int FindLineCircleIntersections(const Vector2& circleCenter, float radius, const Vector2& point1, const Vector2& point2,
                                Vector2& intersection1, Vector2& intersection2) {
  // Solves |point1 + along * t - circleCenter| = radius, which is a t^2 + b t + c = 0.
  const Vector2 along = point2 - point1;
  const Vector2 fromCenter = point1 - circleCenter;
  const float a = LengthSquared(along);
  const float b = 2 * Dot(fromCenter, along);
  const float c = LengthSquared(fromCenter) - radius * radius;
  // For radius 5 about the origin and a line from (-10, 0) to (10, 0), a = 400, b = -400 and c =
  // 75. The discriminant is 40000, its root 200, and the fractions are 0.75 and 0.25: the points
  // (5, 0) and (-5, 0).
  const float discriminant = b * b - 4 * a * c;

  intersection1 = intersection2 = NoPoint();
  // Points closer together than about 0.0003 give no usable direction, and `a` is a divisor below.
  if (a <= 1e-7 || discriminant < 0) return 0;
  // Only a discriminant of practically zero counts as touching; anything larger gives two points,
  // however close together.
  if (discriminant < 8 * std::numeric_limits<float>::denorm_min()) {
    intersection1 = point1 + along * (b / (-2 * a));
    return 1;
  }
  const float root = std::sqrt(discriminant);
  intersection1 = point1 + along * ((root - b) / (2 * a));
  intersection2 = point1 + along * ((-b - root) / (2 * a));
  return 2;
}

bool OnLineSegment(const Vector2& lineP1, const Vector2& lineP2, const Vector2& point) {
  // For a point at fraction s of the line this reads s^2 + (1 - s)^2 <= 1, which holds just for s
  // from 0 to 1.
  return LengthSquared(lineP1 - point) + LengthSquared(lineP2 - point) <= LengthSquared(lineP1 - lineP2);
}

int FindLineSegmentCircleIntersections(const Vector2& circleCenter, float radius, const Vector2& p1, const Vector2& p2,
                                       Vector2& intersection1, Vector2& intersection2) {
  const int onLine = FindLineCircleIntersections(circleCenter, radius, p1, p2, intersection1, intersection2);
  const bool first = onLine >= 1 && OnLineSegment(p1, p2, intersection1);
  const bool second = onLine == 2 && OnLineSegment(p1, p2, intersection2);
  // Callers read as many results as the count says, so a lone second point has to move into the
  // first place.
  if (second && !first) intersection1 = intersection2;
  return int{first} + int{second};
}

bool AreLineSegmentCircleIntersecting(const Vector2& circleCenter, float radius, const Vector2& p1, const Vector2& p2) {
  Vector2 first;
  Vector2 second;
  return FindLineSegmentCircleIntersections(circleCenter, radius, p1, p2, first, second) > 0;
}

}  // namespace Pelko::PelkoLib::Math::LineMath
