/*
 * Tests a field of vision, answers small questions about lines in the plane, and smooths lines by
 * arcs or by Hermite interpolation. `SmoothLine` has `FitArc` fit an arc to each corner, then
 * samples it by rotating the start direction about the centre. The radius that comes back is used
 * for the next corner, so the result depends on the order of the points.
 */
#include "pelkolib/math/pel_math.h"

#include <algorithm>

#include "pelkolib/core/checked.h"
#include "pelkolib/math/float_math.h"
#include "pelkolib/math/vector_math.h"

namespace PelkoLib::Math::PelMath {

using namespace platform;

namespace {

struct Arc {
  Vector2 center;
  float radius;
  Vector2 startDirection;
  float sweep;  ///< Counter-clockwise. Not a number where a corner is straight or a spike.
};

/// The arc of at most `radius` that rounds `corner`.
Arc FitArc(const Vector2& previous, const Vector2& corner, const Vector2& next, float radius) {
  const Vector2 leg1 = corner - previous;
  const Vector2 leg2 = corner - next;
  // Both legs point into the corner. The difference of their angles may be off by a full turn, but
  // halved that is half a turn, after which the tangent repeats, so it needs no wrapping.
  const float halfOpeningTan = std::abs(std::tan((std::atan2(leg1.x, leg1.y) - std::atan2(leg2.x, leg2.y)) / 2));
  // How far from the corner the arc touches the legs: equal to the radius at a right angle, and
  // longer at a sharper one.
  const float reach = radius / halfOpeningTan;
  // Half of the shorter leg, so that the arcs at both ends of a leg cannot overlap. At a right
  // angle with legs 10 and 1, a radius of 2 shrinks to 0.5.
  const float room = std::min(Length(leg1), Length(leg2)) * 0.5f;
  if (reach > room) radius = halfOpeningTan * room;

  const Vector2 start = corner - leg1 * (reach / Length(leg1));
  const Vector2 end = corner - leg2 * (reach / Length(leg2));
  const Vector2 outward = (corner - start) + (corner - end);
  // Corner, touching point and centre form a right triangle, whose hypotenuse is the centre's
  // distance from the corner.
  const Vector2 center = corner - outward * (Length(Vector2(std::min(reach, room), radius)) / Length(outward));
  return {center, radius, Normalized(start - center), SignedAngle(start - center, end - center)};
}

}  // namespace

bool IsInsideFieldOfVision(const Vector3& pos, const Vector3& forwardNormalized, const Vector3& targetPos,
                           float visionHalfAngleDeg, float visionStartWidth) {
  // The apex lies behind `pos`, so without this test a target between the two could pass as inside
  // the cone.
  if (Dot(forwardNormalized, Normalized(targetPos - pos)) < 0) return false;
  const Vector3 apex = pos - forwardNormalized * visionStartWidth;
  // The cosine falls as the angle grows, so a larger product means a smaller angle: for a half
  // angle of 60 it must exceed 0.5.
  return std::cos(visionHalfAngleDeg * degreesToRadians) < Dot(forwardNormalized, Normalized(targetPos - apex));
}

Vector2 GetNormal(const Vector2& lineP1, const Vector2& lineP2, const Vector2& sideP) {
  const Vector2 along = lineP2 - lineP1;
  // The sign of the cross product tells on which side `sideP` lies, and turns the normal to the
  // other.
  return Normalized(VectorMath::RotateMinus90(along)) * Sign(Cross(sideP - lineP1, along));
}

bool AreCollinear(const Vector2& p1, const Vector2& p2, const Vector2& p3) {
  // This is twice the triangle's area. The limit is absolute, so points close together pass
  // whatever their shape: a right angle with legs of 0.005 gives 0.000025.
  return std::abs(p1.x * (p2.y - p3.y) + p2.x * (p3.y - p1.y) + p3.x * (p1.y - p2.y)) < 0.0001f;
}

float AngleBetweenLineAndPoint(const Vector2& lineStart, const Vector2& lineEnd, const Vector2& point) {
  return Angle(lineEnd - lineStart, point - lineStart);
}

std::vector<Vector2> SmoothLine(std::span<const Vector2> points, float radius, float smoothingStepAngle, bool loop) {
  std::vector<Vector2> smoothed;
  const auto add = [&](const Vector2& point) {
    // Compares with the previous point only; a loop's last point is not checked against its first.
    if (smoothed.empty() || Distance(smoothed.back(), point) > 0) smoothed.push_back(point);
  };

  const int n = Count(points);
  const int keptAtEachEnd = loop ? 0 : 1;
  if (!loop) add(At(points, 0));
  for (int i = keptAtEachEnd; i < n - keptAtEachEnd; ++i) {
    // Adding `n` keeps the index from going negative at the first point. An open line leaves out
    // both its ends, so it never wraps.
    const Arc arc = FitArc(points[(i + n - 1) % n], points[i], points[(i + 1) % n], radius);
    radius = arc.radius;
    // A sweep of 90 with a step of 20 gives 4 steps, so five points 22.5 apart: the spacing is
    // stretched to end exactly on the arc's end.
    const int nSteps = Truncate(std::abs(arc.sweep) / smoothingStepAngle);
    if (nSteps < 2) {
      add(points[i]);
      continue;
    }
    for (int step = 0; step <= nSteps; ++step) {
      const float angle = arc.sweep * static_cast<float>(step) / static_cast<float>(nSteps);
      add(arc.center + VectorMath::Rotate(arc.startDirection, angle) * arc.radius);
    }
  }
  if (!loop) add(points.back());
  return smoothed;
}

float RandomSign() { return -Pelko::PelkoLib::Math::FloatMath::RandomSign(); }

Vector2 HermiteInterpolate(const Vector2& p0, const Vector2& p1, const Vector2& p2, const Vector2& p3, float t,
                           float tension, float bias) {
  // Tension 1 makes both tangents zero. With tension and bias 0 each is the mean of the
  // differences before and after its point; bias 1 leaves only the one before.
  const float slack = (1 - tension) / 2;
  const auto tangent = [&](const Vector2& arriving, const Vector2& leaving) {
    return arriving * (1 + bias) * slack + leaving * (1 - bias) * slack;
  };
  const float t2 = t * t;
  const float t3 = t2 * t;
  return (2 * t3 - 3 * t2 + 1) * p1 + (t3 - 2 * t2 + t) * tangent(p1 - p0, p2 - p1) +
         (t3 - t2) * tangent(p2 - p1, p3 - p2) + (-2 * t3 + 3 * t2) * p2;
}

}  // namespace PelkoLib::Math::PelMath
