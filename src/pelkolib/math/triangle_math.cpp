/*
 * Tests points against triangles and finds the nearest point on one. The 2D tests compare the side
 * on which the point lies of each edge. The 3D search takes barycentric weights first and turns to
 * the edges only when a weight is negative or not a number.
 */
#include "pelkolib/math/triangle_math.h"

#include <algorithm>

#include "pelkolib/math/line_math.h"

namespace Pelko::PelkoLib::Math::TriangleMath {

using namespace platform;

// Solves for the two edge weights by least squares, so a point off the plane gets the weights of
// its foot on it. With A (0, 0, 0), B (4, 0, 0), C (0, 2, 0) and p (1, 1, 3), the determinant is
// 64 and the result is {0.25, 0.5, 0.25}.
Vector3 Barycentric(const Vector3& p, const Vector3& triangleA, const Vector3& triangleB, const Vector3& triangleC) {
  const Vector3 toB = triangleB - triangleA;
  const Vector3 toC = triangleC - triangleA;
  const Vector3 toP = p - triangleA;
  const float bb = Dot(toB, toB);
  const float bc = Dot(toB, toC);
  const float cc = Dot(toC, toC);
  const float determinant = bb * cc - bc * bc;
  const float weightB = (cc * Dot(toP, toB) - bc * Dot(toP, toC)) / determinant;
  const float weightC = (bb * Dot(toP, toC) - bc * Dot(toP, toB)) / determinant;
  return {weightB, weightC, 1 - weightB - weightC};
}

namespace {

/// Whether the point is on or to one side of every edge: the left for a `side` of 1, the right for -1.
bool IsBesideAllEdges(float side, const Vector2& a, const Vector2& b, const Vector2& c, const Vector2& point) {
  const auto beside = [&](const Vector2& from, const Vector2& to) {
    return side * Cross(to - from, point - from) >= 0;
  };
  return beside(a, b) && beside(b, c) && beside(c, a);
}

}  // namespace

// Reversing the winding flips the sign of all three cross products, so one of the two passes fits
// whichever way the corners run.
bool IsPointInsideTriangle1(const Vector2& triangleA, const Vector2& triangleB, const Vector2& triangleC,
                            const Vector2& point) {
  return IsBesideAllEdges(1, triangleA, triangleB, triangleC, point) ||
         IsBesideAllEdges(-1, triangleA, triangleB, triangleC, point);
}

bool IsPointInsideTriangle2(const Vector2& triangleA, const Vector2& triangleB, const Vector2& triangleC,
                            const Vector2& point) {
  return IsBesideAllEdges(1, triangleA, triangleB, triangleC, point);
}

Vector3 GetClosestPointOnTriangle(const Vector3& triangleA, const Vector3& triangleB, const Vector3& triangleC,
                                  const Vector3& point) {
  // The foot of the perpendicular, if it falls inside; otherwise the nearest point is on an edge.
  const Vector3 weights = Barycentric(point, triangleA, triangleB, triangleC);
  // Weights that are not finite fail this test too, so a triangle with a zero determinant is
  // handled by its edges.
  if (weights.x >= 0 && weights.y >= 0 && weights.z >= 0) {
    // The weights' x belongs to B and y to C; A's is implied by starting from A.
    return triangleA + (triangleB - triangleA) * weights.x + (triangleC - triangleA) * weights.y;
  }
  // On a tie std::min keeps the earliest candidate, in the order AB, BC, CA.
  return std::min(
      {LineMath::GetClosestPointOnLineSegment(point, triangleA, triangleB),
       LineMath::GetClosestPointOnLineSegment(point, triangleB, triangleC),
       LineMath::GetClosestPointOnLineSegment(point, triangleC, triangleA)},
      [&](const Vector3& a, const Vector3& b) { return LengthSquared(a - point) < LengthSquared(b - point); });
}

}  // namespace Pelko::PelkoLib::Math::TriangleMath
