/*
 * Checks the geometry helpers against values that can be worked out by hand, and the iterative or
 * branching ones against properties that must hold for many inputs. Lines and planes are fitted to
 * points in many attitudes, closest points are tested on random triangles, and corners are rounded
 * step by step. Many cases pin down conventions a caller depends on: the sense of turning, which
 * inputs are clamped, and what a degenerate input returns.
 */
#include <array>
#include <vector>

#include "pelkolib/math/float_math.h"
#include "pelkolib/math/idx_math.h"
#include "pelkolib/math/pel_math.h"
#include "pelkolib/math/plane_math.h"
#include "pelkolib/math/smooth_random.h"
#include "pelkolib/math/surface.h"
#include "pelkolib/math/triangle_math.h"
#include "pelkolib/math/vector_math.h"
#include "platform/core/random.h"
#include "support/matchers.h"

namespace {

using namespace platform;
using namespace ::PelkoLib::Math;
using namespace Pelko::PelkoLib::Math;
using test::Near;
using testing::AnyOf;
using testing::ElementsAre;

// A fitted axis has no preferred sign, so either direction is accepted.
auto Along(const Vector3& axis) { return AnyOf(Near(axis, 1e-3f), Near(-axis, 1e-3f)); }

TEST(VectorMath, RaysCountAsWholeLines) {
  const Ray ray({1, 2, -10}, {1, -2, 5});
  EXPECT_THAT(VectorMath::RayToPointAtZ(ray, 0), Near({3, -2, 0}));
  // The ray reaches x = 0 one step behind its origin: (1, 2, -10) - (1, -2, 5) = (0, 4, -15).
  EXPECT_THAT(VectorMath::RayToPointAtX(ray, 0), Near({0, 4, -15}));
  EXPECT_THAT(VectorMath::RayToPointAtY(ray, 0), Near({2, 0, -5}));
  EXPECT_THAT(VectorMath::RayPointOnPlane(ray, Plane(Axis::right, {})), Near({0, 4, -15}));

  const Ray level({1, 2, -10}, Axis::forward);
  // A level ray does not meet the height of 5, so the coordinate comes out as infinite or NaN,
  // while the plane version returns the origin.
  EXPECT_FALSE(std::isfinite(VectorMath::RayToPointAtY(level, 5).z));
  EXPECT_EQ(VectorMath::RayPointOnPlane(level, Plane(Axis::up, {})), level.origin);
}

TEST(VectorMath, OrthogonalHasAFallback) {
  EXPECT_THAT(VectorMath::GetOrthogonal({1, 0, 0}), Near({0, 0, -1}));
  // The result is perpendicular, as 1 * 1 - 1 * 1 + 0 * 1 = 0.
  EXPECT_THAT(VectorMath::GetOrthogonal({1, -1, 0}), Near(Normalized(Vector3(1))));
  EXPECT_EQ(VectorMath::GetOrthogonal({}), Vector3(0));
}

TEST(VectorMath, SensesOfTurning) {
  for (const float degrees : {0.0f, 30.0f, 90.0f, 180.0f, 270.0f}) {
    // Positive angles of Rotate turn counterclockwise, hence the minus. The result runs on to 270
    // instead of becoming -90.
    EXPECT_NEAR(VectorMath::ClockwiseAngle({2, 0}, VectorMath::Rotate({1, 0}, -degrees)), degrees, 1e-3);
  }
  EXPECT_EQ(VectorMath::ClockwiseAngle(Vector2(0), {0, 1}), 0);
  EXPECT_FLOAT_EQ(VectorMath::ClockwiseAngle(Axis::right, Axis::up, Axis::forward), 270);
  // Looking along the opposite axis reverses the sense, so 270 becomes 360 - 270 = 90.
  EXPECT_FLOAT_EQ(VectorMath::ClockwiseAngle(Axis::right, Axis::up, Axis::back), 90);
  EXPECT_THAT(VectorMath::Rotate({1, 2}, 90), Near({-2, 1}));
  EXPECT_EQ(VectorMath::Rotate90({1, 2}), Vector2(2, -1));
}

TEST(VectorMath, DistancesAndClamps) {
  EXPECT_EQ(VectorMath::DistanceOnPlaneXY({}, {3, 4, 100}), 5);
  EXPECT_EQ(VectorMath::DistanceOnPlaneXZ({}, {3, 100, 4}), 5);
  EXPECT_EQ(VectorMath::DistanceOnPlaneYZ({}, {100, 3, 4}), 5);
  // The third vector is the plane's normal and need not have length 1. The part of (5, 5, 2) along
  // it is removed, which leaves (0, 0, 2); with a zero normal nothing is removed.
  EXPECT_EQ(VectorMath::DistanceOnPlane({}, {5, 5, 2}, {3, 3, 0}), 2);
  EXPECT_EQ(VectorMath::DistanceOnPlane({}, {0, 3, 4}, {}), 5);
  EXPECT_EQ(VectorMath::Clamp({5, -5, 0.5f}, 0, 1), Vector3(1, 0, 0.5f));
  // With the bounds swapped the lower one wins: 3 is both below 5 and above 1, and becomes 5.
  EXPECT_EQ(VectorMath::Clamp({3, 6, 0}, Vector3(5), Vector3(1)), Vector3(5, 1, 5));
}

TEST(PlaneMath, AngleBetweenAFrustumsSidesIsItsOpening) {
  EXPECT_NEAR(PlaneMath::AngleBetweenPlanes(Plane(Euler(0, 60, 0) * Axis::forward, {}),
                                            Plane(Euler(0, -60, 0) * Axis::forward, {})),
              60, 1e-3);
}

TEST(PlaneMath, LineIsFoundFromAnyGuess) {
  const std::vector<Vector3> row{{0, 0, 0}, {2, 0, 0}, {4, 0, 0}};
  const std::vector<Vector3> rectangle{{0, 0, -1}, {4, 0, -1}, {0, 0, 1}, {4, 0, 1}};
  for (const auto& points : {row, rectangle}) {
    // The direction is the fit's first guess and then its result, so each pass works on a copy.
    // Zero and NaN give no guess at all, and up or forward can be square to the line sought.
    for (Vector3 direction : {Vector3(0), Vector3(NAN), Axis::up, Axis::forward, Vector3(1, 1, 0)}) {
      Vector3 origin;
      PlaneMath::Line(points, origin, direction);
      EXPECT_THAT(origin, Near({2, 0, 0}));
      EXPECT_THAT(direction, Along(Axis::right));
    }
  }

  const auto fit = [&](Vector3 direction, int iters) {
    Vector3 origin;
    PlaneMath::Line(row, origin, direction, iters);
    return direction;
  };
  // The sign follows the guess, which leans to the left here.
  EXPECT_THAT(fit({-1, 1, 0}, 100), Near(Axis::left));
  // Without iterations the starting direction that replaces a zero guess comes back unchanged.
  EXPECT_EQ(fit({}, 0), Axis::up);
}

Vector3 FittedNormal(const std::vector<Vector3>& points) {
  Vector3 position;
  Vector3 normal;
  PlaneMath::Plane(points, position, normal);
  return normal;
}

TEST(PlaneMath, PlaneIsFoundInAnyAttitude) {
  EXPECT_THAT(FittedNormal({{-2, 0, -2}, {2, 0, 2}, {-1, 0, 1}, {1, 0, -1}}), Near(Axis::up));

  // Steps of 45 degrees put the axes of the spread on the fit's first guess, or square to it, again and again.
  for (int attitude = 0; attitude < 8 * 8 * 8; ++attitude) {
    // The number is read as three digits in base 8, one for each axis: 75 = 3 + 1 * 8 + 1 * 64
    // gives 135, 45 and 45 degrees.
    const Quaternion turn = Euler(Vector3(attitude % 8, attitude / 8 % 8, attitude / 64) * 45.0f);
    // Depth 1 makes a square, which spreads equally in both directions and so has no main axis
    // within its plane; depth 2 makes an oblong.
    for (const float depth : {1.0f, 2.0f}) {
      std::vector<Vector3> corners{{-1, 0, -depth}, {1, 0, -depth}, {-1, 0, depth}, {1, 0, depth}};
      for (Vector3& corner : corners) corner = turn * corner + Vector3(5, 6, 7);
      ASSERT_THAT(FittedNormal(corners), Along(turn * Axis::up)) << attitude;
    }
  }
}

TEST(PlaneMath, PointsThatSpanNoPlaneGiveNoNormal) {
  EXPECT_EQ(FittedNormal({}), Vector3(0));
  EXPECT_EQ(FittedNormal({{1, 2, 3}, {1, 2, 3}}), Vector3(0));
  // Points on one line lie in countless planes, so no normal can be chosen and zero is returned.
  EXPECT_EQ(FittedNormal({{0, 0, 0}, {1, 2, 3}, {2, 4, 6}}), Vector3(0));
}

TEST(FloatMath, RemapsRampsAndWraps) {
  // (25 - 10) / 10 = 1.5 of the way from 2 to 4, with no clamping.
  EXPECT_EQ(FloatMath::Remap(25, 10, 20, 2, 4), 5);
  EXPECT_THAT(
      (std::array{FloatMath::SmoothStep(-1, 0, 8), FloatMath::SmoothStep(2, 0, 8), FloatMath::SmoothStep(9, 0, 8)}),
      ElementsAre(0, 0.25f, 1));
  // The range has length 3 and its upper bound belongs to the next round, so 13 becomes 10 and 17
  // - 6 = 11.
  EXPECT_THAT((std::array{FloatMath::Repeat(9, 10, 13), FloatMath::Repeat(13, 10, 13), FloatMath::Repeat(17, 10, 13)}),
              ElementsAre(12, 10, 11));
  EXPECT_EQ(FloatMath::Step(1, 1), 1);
  EXPECT_EQ(FloatMath::Remap01(20, 10), 1);
  EXPECT_NEAR(FloatMath::LerpT(0.1f), 0.6321, 1e-4);
  EXPECT_EQ(FloatMath::Mean(std::array{1.0f, 2.0f, 4.5f}), 2.5f);
  EXPECT_TRUE(std::isnan(FloatMath::Mean({})));
}

TEST(FloatMath, Signs) {
  EXPECT_TRUE(FloatMath::AreSignsSame(-1, -2));
  EXPECT_TRUE(FloatMath::AreSignsSame(0, -0.0f));
  EXPECT_FALSE(FloatMath::AreSignsSame(0, 1));
  // NaN agrees with nothing, not even another NaN.
  EXPECT_FALSE(FloatMath::AreSignsSame(NAN, NAN));
  for (int seed = 0; seed < 10; ++seed) {
    // Seeding before each draw makes all three functions see the same random number, so their
    // signs can be compared.
    const auto first = [seed](float (*draw)()) {
      Random::Seed(seed);
      return draw();
    };
    const float expected = first(Random::Value) < 0.5f ? -1 : 1;
    EXPECT_EQ(first(FloatMath::RandomSign), expected);
    // The same draw gives the opposite sign here, so exchanging the two functions would change
    // seeded results.
    EXPECT_EQ(first(PelMath::RandomSign), -expected);
  }
}

TEST(IdxMath, WrapsRoundTheList) {
  EXPECT_EQ(IdxMath::Distance(1, 3, 5), 2);
  // The distance is counted forwards only: 3, 4, 0, 1 takes three steps.
  EXPECT_EQ(IdxMath::Distance(3, 1, 5), 3);
  // Ten is a multiple of 5 and makes the number non-negative, since % keeps the sign of a negative
  // left side.
  for (int idx = -10; idx < 10; ++idx) EXPECT_EQ(IdxMath::RepeatIdx(idx, 5), (idx + 10) % 5);
  EXPECT_THROW(IdxMath::RepeatIdx(1, 0), std::out_of_range);
}

TEST(PelMath, FieldOfVisionWidensWithItsStartWidth) {
  const auto sees = [](const Vector3& target, float startWidth) {
    return PelMath::IsInsideFieldOfVision({}, Axis::forward, target, 45, startWidth);
  };
  EXPECT_TRUE(sees({0, 0, 10}, 0));
  EXPECT_FALSE(sees({10, 0, 1}, 0));
  // The target lies about 84 degrees off the view direction, so only the start width lets it in. A
  // point behind stays unseen even then.
  EXPECT_TRUE(sees({10, 0, 1}, 10));
  EXPECT_FALSE(sees({0, 0, -1}, 10));
}

TEST(PelMath, PointsBesideALine) {
  // The normal points away from the third point; for a point on the line it falls to one fixed
  // side.
  EXPECT_EQ(PelMath::GetNormal({0, 0}, {2, 0}, {0, 1}), Vector2(0, -1));
  EXPECT_EQ(PelMath::GetNormal({0, 0}, {2, 0}, {0, -1}), Vector2(0, 1));
  EXPECT_EQ(PelMath::GetNormal({0, 0}, {2, 0}, {5, 0}), Vector2(0, 1));
  EXPECT_TRUE(PelMath::AreCollinear({0, 0}, {1, 1}, {2, 2.00004f}));
  EXPECT_FALSE(PelMath::AreCollinear({0, 0}, {1, 1}, {2, 2.001f}));
  EXPECT_NEAR(PelMath::AngleBetweenLineAndPoint({1, 1}, {2, 1}, {0, 0}), 135, 1e-3);
}

TEST(PelMath, HermiteCurveLeansWithItsBias) {
  const auto at = [](float t, float tension, float bias) {
    return PelMath::HermiteInterpolate({0, -8}, {0, 0}, {8, 0}, {8, -8}, t, tension, bias);
  };
  EXPECT_THAT(at(0, 0.3f, 0.2f), Near({0, 0}));
  EXPECT_THAT(at(1, 0.3f, 0.2f), Near({8, 0}));
  // Without bias the tangents at the middle points average their two neighbouring legs, giving (4,
  // 4) and (4, -4). The middle is (4, 0) plus an eighth of their difference, (0, 8), which makes
  // (4, 1).
  EXPECT_THAT(at(0.5f, 0, 0), Near({4, 1}));
  // Full bias uses the incoming leg alone: the tangents are (0, 8) and (8, 0), and the middle
  // moves by (-1, 1). Full tension, next, makes them zero and leaves the straight line.
  EXPECT_THAT(at(0.5f, 0, 1), Near({3, 1}));
  EXPECT_THAT(at(0.5f, 1, 0), Near({4, 0}));
}

TEST(PelMath, SmoothLineRoundsCorners) {
  const std::vector<Vector2> corner{{0, 0}, {10, 0}, {10, 10}};
  const std::vector smoothed = PelMath::SmoothLine(corner, 1, 10, false);
  // Both ends stay, and the corner becomes ten points from 0 to 90 degrees in steps of 10, on a
  // circle of radius 1 about (9, 1).
  ASSERT_EQ(smoothed.size(), 12u);
  EXPECT_EQ(smoothed.front(), corner.front());
  EXPECT_EQ(smoothed.back(), corner.back());
  for (int i = 0; i < 10; ++i) {
    EXPECT_THAT(smoothed[i + 1], Near(Vector2(9, 1) + VectorMath::Rotate({0, -1}, 10.0f * i)));
  }

  const std::vector<Vector2> clockwiseSquare{{0, 0}, {0, 10}, {10, 10}, {10, 0}};
  const std::vector ring = PelMath::SmoothLine(clockwiseSquare, 1, 40, true);
  // Three points for each of the four corners; a closed line has no ends to keep.
  ASSERT_EQ(ring.size(), 12u);
  EXPECT_THAT(ring.front(), Near({1, 0}));
  EXPECT_THAT(ring.back(), Near({9, 0}));
}

TEST(PelMath, SmoothLineKeepsAShrunkenRadiusAndCornersItCannotRound) {
  const std::vector<Vector2> shortFirstLeg{{0, 1}, {0, 0}, {10, 0}, {10, 10}};
  // The first leg has length 1, so the radius shrinks to half of it, 0.5, and stays so at the
  // later corner, although its legs have room for 2.
  EXPECT_THAT(PelMath::SmoothLine(shortFirstLeg, 2, 10, false),
              testing::IsSupersetOf({Near({9.5f, 0}), Near({10, 0.5f})}));

  const std::vector<Vector2> straightThenSpike{{0, 0}, {5, 0}, {10, 0}, {7, 0}, {7, 7}};
  // A straight point and a turn straight back have no arc to fit. The right angle at (7, 0) after
  // them is left sharp as well.
  EXPECT_EQ(PelMath::SmoothLine(straightThenSpike, 1, 10, false), straightThenSpike);
  EXPECT_EQ(PelMath::SmoothLine(shortFirstLeg, 1, 0, false), shortFirstLeg);
  EXPECT_THROW(PelMath::SmoothLine({}, 1, 10, false), std::out_of_range);
}

TEST(TriangleMath, WeightsAndContainment) {
  // The weights x, y and z belong to the second, third and first corner: 2 / 4, 1 / 8 and the
  // rest. The point's z of 9 has no influence.
  EXPECT_THAT(TriangleMath::Barycentric({3, 2, 9}, {1, 1, 0}, {5, 1, 0}, {1, 9, 0}), Near({0.5f, 0.125f, 0.375f}));

  const Vector2 a(0, 0), b(2, 0), c(0, 2);
  for (const auto& [point, inside] : {std::pair(Vector2(0.5f), true), {{1, 1}, true}, {b, true}, {{3, 0}, false}}) {
    EXPECT_EQ(TriangleMath::IsPointInsideTriangle1(a, b, c, point), inside);
    EXPECT_EQ(TriangleMath::IsPointInsideTriangle1(a, c, b, point), inside);
    EXPECT_EQ(TriangleMath::IsPointInsideTriangle2(a, b, c, point), inside);
    // The second test depends on the order of the corners: with two exchanged, it refuses even
    // points inside or on the edge.
    EXPECT_FALSE(TriangleMath::IsPointInsideTriangle2(a, c, b, point));
  }
}

TEST(TriangleMath, NothingOfATriangleLiesBeyondItsClosestPoint) {
  Random::Seed(3);
  for (int i = 0; i < 500; ++i) {
    const std::array corners{Random::OnUnitSphere(), Random::OnUnitSphere(), Random::OnUnitSphere()};
    const Vector3 point = Random::InsideUnitSphere() * 2.0f;
    const Vector3 closest = TriangleMath::GetClosestPointOnTriangle(corners[0], corners[1], corners[2], point);
    const Vector3 weights = TriangleMath::Barycentric(closest, corners[0], corners[1], corners[2]);
    ASSERT_THAT(closest, Near(corners[1] * weights.x + corners[2] * weights.y + corners[0] * weights.z, 1e-2f));
    for (int k = 0; k < 3; ++k) {
      ASSERT_GT(weights[k], -1e-2f);
      // Seen from the closest point, no corner may lie on the side of the given point; otherwise
      // moving towards that corner would come nearer. This holds for a whole triangle once it
      // holds for its corners.
      ASSERT_LT(Dot(corners[k] - closest, point - closest), 1e-3f);
    }
  }
}

TEST(Surface, ConvertsBothWays) {
  const Surface wall = Surface::CreateSurface({1, 2, 3}, Axis::back, Axis::up);
  EXPECT_EQ(Surface::ToSurfacePos(wall, {2, 5, 9}), Vector2(1, 3));
  // The height is measured along the normal, which points to -z here, so z = 9 on a wall at z = 3
  // is -6.
  EXPECT_EQ(Surface::ToWorldPos(wall, {1, 3}, -6), Vector3(2, 5, 9));
  EXPECT_EQ(Surface::SnapToSurface(wall, {2, 5, 9}), Vector3(2, 5, 3));
  // The rotation takes up to the surface's normal, and forward to its up direction.
  EXPECT_THAT(wall.Rotation(), test::IsRotation(Euler(-90, 0, 0)));
}

TEST(SmoothRandom, BlendsItsValues) {
  SmoothRandom row(3, 5, 6);
  EXPECT_THAT(row.values, testing::Each(testing::FloatNear(5.5f, 0.5f)));
  EXPECT_NE(row.values[0], row.values[1]);

  row.values = {0, 10, 30};
  // Three values leave two gaps, so 0.25 * 2 = 0.5 lies halfway between 0 and 10.
  EXPECT_EQ(row.Sample(0.25f), 5);
  // The curve reshapes the part within the gap: 0.5 becomes 0.25, and 10 + 0.25 * 20 = 15.
  EXPECT_EQ(row.Sample(0.75f, Pelko::Tween::Easing::SmoothStart2), 15);
  // The curve gives 1.125 at 0.25, which would overshoot to 11.25, but the blend stops at the next
  // value.
  EXPECT_EQ(row.Sample(0.125f, Pelko::Tween::Easing::ElasticOut), 10);
  for (const float t : {1.0f, 1e30f}) EXPECT_EQ(row.Sample(t), 30);
  for (const float t : {-0.1f, NAN}) EXPECT_THROW(row.Sample(t), std::out_of_range);
}

}  // namespace
