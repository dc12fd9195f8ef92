#pragma once

#include <span>
#include <vector>

#include "pelkolib/math/line.h"

/// Where segments cross or touch. An end touches a segment that is within 0.0001 of it.
namespace Pelko::PelkoLib::Math::LineMath {

/// A segment as the sweep knows it.
struct LineSegment {
  LineSegment(const platform::Vector2& p1, const platform::Vector2& p2) : p1(p1), p2(p2) {}

  platform::Vector2 p1;
  platform::Vector2 p2;
  int sweepIndex = 0;  ///< How many segments the sweep reached before this one.
};

/// One end of a segment, which must outlive it.
struct LinePoint {
  LinePoint(LineSegment& lineSegmentOfPoint, const platform::Vector2& point, bool isLeft)
      : lineSegmentOfPoint(&lineSegmentOfPoint), point(point), isLeft(isLeft) {}

  LineSegment* lineSegmentOfPoint;
  platform::Vector2 point;
  bool isLeft;
};

/// True for a turn that is clockwise with y pointing down, so counter-clockwise with y up. False for no turn.
bool ClockwiseFinder(const platform::Vector2& p1, const platform::Vector2& p2, const platform::Vector2& p3);

/// Replaces `intersection` by the ends of the segment p1 p2 that touch the segment p3 p4; failing those, by the ends
/// of the second that touch the first; failing those, by their crossing. False when that leaves it empty.
bool IsLinesIntersecting(const platform::Vector2& p1, const platform::Vector2& p2, const platform::Vector2& p3,
                         const platform::Vector2& p4, std::vector<platform::Vector2>& intersection);

/// Tests each pair of segments that overlap in x, once.
std::vector<platform::Vector2> SweepLineAlgorithm(std::span<const Line2D> lines);

/// Tests every pair both ways round, and so lists each crossing twice.
std::vector<platform::Vector2> FindLineSegmentIntersectionsN(std::span<const Line2D> lines);

}  // namespace Pelko::PelkoLib::Math::LineMath
