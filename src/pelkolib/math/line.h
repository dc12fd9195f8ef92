/*
 * Keeps a segment as two end points and works out its middle and its difference vectors on each
 * call, so either end may be changed at any time.
 */
#pragma once

#include "platform/fwd.h"
#include "platform/math/vector.h"

namespace Pelko::PelkoLib::Math {

/// A segment, by its two ends.
template <class Point>
struct BasicLine {
  static void Describe(platform::TypeBuilder<BasicLine>& type);

  BasicLine() = default;
  BasicLine(const Point& p1, const Point& p2) : p1(p1), p2(p2) {}

  Point MidPos() const { return (p1 + p2) * 0.5f; }
  // Not normalized: its length is the segment's.
  Point P1toP2() const { return p2 - p1; }
  Point P2toP1() const { return p1 - p2; }

  Point p1;
  Point p2;
};

using Line2D = BasicLine<platform::Vector2>;
using Line3D = BasicLine<platform::Vector3>;

}  // namespace Pelko::PelkoLib::Math
