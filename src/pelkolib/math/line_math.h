#pragma once

#include "pelkolib/math/line.h"

/// A "line" runs on without end through its two points. Every result parameter is always written; a point that does
/// not exist has not-a-number for its coordinates.
namespace Pelko::PelkoLib::Math::LineMath {

/// Not a number when the line's two points are equal.
platform::Vector3 GetClosestPointOnLine(const platform::Vector3& point, const platform::Vector3& lineP1,
                                        const platform::Vector3& lineP2);

/// Also good for a segment of no length.
platform::Vector3 GetClosestPointOnLineSegment(const platform::Vector3& point, const platform::Vector3& lineP1,
                                               const platform::Vector3& lineP2);

/// Parallel segments never intersect, and a crossing within 0.00001 of a segment's length from its end never counts:
/// `includeEndPoints` only decides about a crossing exactly on that margin.
bool AreLineSegmentsIntersecting(const platform::Vector2& l1P1, const platform::Vector2& l1P2,
                                 const platform::Vector2& l2P1, const platform::Vector2& l2P2, bool includeEndPoints);

/// Crosses the line p1 p2 with the line p3 p4. `closeP1` and `closeP2` are the points of the two segments that lie
/// nearest to the crossing. Coincident lines intersect, but in no point, and their segments do not.
void FindLineIntersection(const platform::Vector2& p1, const platform::Vector2& p2, const platform::Vector2& p3,
                          const platform::Vector2& p4, bool& lineIntersects, bool& segmentIntersects,
                          platform::Vector2& intersection, platform::Vector2& closeP1, platform::Vector2& closeP2);
bool FindLineIntersection(const platform::Vector2& p1, const platform::Vector2& p2, const platform::Vector2& p3,
                          const platform::Vector2& p4, platform::Vector2& intersection);

/// Ends count. `intersection` is the crossing of the lines, even where the segments miss it.
bool FindLineSegmentIntersection(const platform::Vector2& p1, const platform::Vector2& p2, const platform::Vector2& p3,
                                 const platform::Vector2& p4, platform::Vector2& intersection);
bool FindLineSegmentIntersection(const Line2D& line1, const Line2D& line2, platform::Vector2& intersection);

/// Returns how many points there are. Of two, the first lies further in the direction from `point1` to `point2`.
int FindLineCircleIntersections(const platform::Vector2& circleCenter, float radius, const platform::Vector2& point1,
                                const platform::Vector2& point2, platform::Vector2& intersection1,
                                platform::Vector2& intersection2);

/// Meant for a point known to lie on the line: it holds anywhere in the circle that has the segment as its diameter.
bool OnLineSegment(const platform::Vector2& lineP1, const platform::Vector2& lineP2, const platform::Vector2& point);

/// Returns how many points there are; only that many of the result parameters mean anything.
int FindLineSegmentCircleIntersections(const platform::Vector2& circleCenter, float radius, const platform::Vector2& p1,
                                       const platform::Vector2& p2, platform::Vector2& intersection1,
                                       platform::Vector2& intersection2);

/// False for a segment wholly inside the circle.
bool AreLineSegmentCircleIntersecting(const platform::Vector2& circleCenter, float radius, const platform::Vector2& p1,
                                      const platform::Vector2& p2);

}  // namespace Pelko::PelkoLib::Math::LineMath
