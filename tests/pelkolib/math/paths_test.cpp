/*
 * Checks cubic Bezier curves, walking and searching along polylines, the generic Sampler and two
 * helpers that work on scene transforms. The curve tests lean on the path code: a fine polyline of
 * the curve gives the reference for lengths and positions. Walkers and samplers carry an index and
 * a distance from call to call, so the order of steps in their tests matters. Scene tests need the
 * engine fixture, while the others work on plain point lists.
 */
#include <array>
#include <vector>

#include "pelkolib/math/bezier_math.h"
#include "pelkolib/math/path_math.h"
#include "pelkolib/math/sampler.h"
#include "pelkolib/math/transform_math.h"
#include "support/engine_fixture.h"
#include "support/matchers.h"

namespace {

using namespace platform;
using namespace ::PelkoLib::Math;
using namespace PelkoGame::Templates::Spline;
using Pelko::PelkoLib::Math::Sampler;
using test::Near;
using testing::FieldsAre;

const std::vector<Vector3> curve{{0, 0, 0}, {1, 0, 0}, {8, 8, 0}, {8, 0, 8}};

Vector3 OnCurve(float t) { return BezierMath::GetPoint(curve, 0, t); }

TEST(BezierMath, PointsAndTangentsStopAtTheEnds) {
  const auto tangent = [](float t) {
    return BezierMath::GetFirstDerivative(curve[0], curve[1], curve[2], curve[3], t);
  };
  EXPECT_EQ(OnCurve(-0.5f), curve[0]);
  // At t = 0.5 the control points weigh 1, 3, 3 and 1 eighths, so x = (0 + 3 + 24 + 8) / 8 =
  // 4.375.
  EXPECT_EQ(OnCurve(0.5f), Vector3(4.375f, 3, 1));
  EXPECT_EQ(OnCurve(2), curve[3]);
  EXPECT_THAT(tangent(0.3f), Near((OnCurve(0.31f) - OnCurve(0.29f)) / 0.02f, 0.01f));
  // Past the end, t is held at 1, where the derivative is 3 * (curve[3] - curve[2]) = 3 * (0, -8,
  // 8).
  EXPECT_EQ(tangent(5), Vector3(0, -24, 24));
  for (const int start : {-1, 1}) EXPECT_THROW(BezierMath::GetPoint(curve, start, 0), std::out_of_range);
}

TEST(BezierMath, LengthsAgreeWithAFinePolyline) {
  std::vector<Vector3> polyline;
  for (int i = 0; i <= 500; ++i) polyline.push_back(OnCurve(i / 500.0f));
  std::vector<Vector3> padded = curve;
  // The extra point moves the curve to index 1, so a call that ignored its start index would
  // measure from (99, 99, 99).
  padded.insert(padded.begin(), Vector3(99));

  const float length = BezierMath::GetLengthSimpsons(padded, 1, 0, 1);
  EXPECT_NEAR(length, PathMath::GetLength(polyline), 1e-2);
  // Swapped limits give the same length with a minus sign.
  EXPECT_NEAR(BezierMath::GetLengthSimpsons(padded, 1, 1, 0), -length, 1e-4);
  for (const float distance : {1.0f, 6.0f, 12.0f}) {
    PathWalker walker;
    PathMath::Walk(polyline, walker, distance);
    EXPECT_THAT(BezierMath::GetPositionAtDistance(padded, 1, distance, length), Near(walker.currentPosition, 0.04f));
  }
  // A distance beyond the length is not clamped: t goes past 1.
  EXPECT_GT(BezierMath::GetTValueAtDistance(padded, 1, length + 5, length), 1);
  // With a last argument of 0 the result is the plain ratio 1 / 4, and the empty point list does
  // no harm.
  EXPECT_EQ(BezierMath::GetTValueAtDistance({}, 0, 1, 4, 0), 0.25f);
}

TEST(BezierMath, HalvesTraceTheWhole) {
  std::vector<Vector3> left = curve;
  std::vector<Vector3> right(5, Vector3(99));
  // The source is also the left output, so Split must not overwrite control points it still has to
  // read. The right output has a fifth slot, which must keep its filler.
  BezierMath::Split(left, left, right);
  for (const float t : {0.0f, 0.3f, 0.8f, 1.0f}) {
    EXPECT_THAT(BezierMath::GetPoint(left, 0, t), Near(OnCurve(t / 2)));
    EXPECT_THAT(BezierMath::GetPoint(right, 0, t), Near(OnCurve(0.5f + t / 2)));
  }
  EXPECT_EQ(right[4], Vector3(99));
  EXPECT_THROW(BezierMath::Split(curve, left, std::span(right).first(3)), std::out_of_range);
}

const std::vector<Vector3> corner{{0, 0, 0}, {10, 0, 0}, {10, 10, 0}};

TEST(PathMath, WalksBothWaysAndStopsAtTheEnds) {
  struct Step {
    bool (*walk)(PathMath::Path, PathWalker&, float);
    float movement;
    bool stopped;
    PathWalker place;
  };
  // The walker carries over from row to row. Landing on the middle corner gives index 1 at
  // distance 0, not index 0 at 10. Walk reports a stop on landing exactly at the end, but WalkBack
  // reports none on landing exactly at the start, just on trying to pass it. A negative Walk is
  // not clamped and leaves the path at x = -3.
  const Step steps[] = {
      {PathMath::Walk, 5, false, {0, 5, {5, 0, 0}}},      {PathMath::Walk, 5, false, {1, 0, {10, 0, 0}}},
      {PathMath::Walk, 10, true, {1, 10, {10, 10, 0}}},   {PathMath::Walk, 100, true, {1, 10, {10, 10, 0}}},
      {PathMath::WalkBack, 12, false, {0, 8, {8, 0, 0}}}, {PathMath::WalkBack, 8, false, {0, 0, {0, 0, 0}}},
      {PathMath::WalkBack, 100, true, {0, 0, {0, 0, 0}}}, {PathMath::Walk, -3, false, {0, -3, {-3, 0, 0}}},
  };
  PathWalker walker = PathMath::GetStartWalker(corner);
  for (const Step& step : steps) {
    SCOPED_TRACE(&step - steps);
    EXPECT_EQ(step.walk(corner, walker, step.movement), step.stopped);
    EXPECT_THAT(walker, FieldsAre(step.place.currentIdx, step.place.currentDistanceToIdx, step.place.currentPosition));
  }
}

TEST(PathMath, MeasuresAndSearches) {
  // The result is the first place minus the second, measured along the path: (10 + 5) - 8 = 7.
  EXPECT_EQ(PathMath::GetSignedDistance(corner, {1, 5}, {0, 8}), 7);
  EXPECT_EQ(PathMath::GetSignedDistance(corner, {0, 8}, {1, 5}), -7);
  EXPECT_EQ(PathMath::GetSignedDistance(corner, {1, 2}, {1, 5}), -3);
  // The 7 is a segment index, not a distance, which would still lie on the first leg. An index
  // past the end gives the last leg's direction, while a negative one throws.
  EXPECT_EQ(PathMath::GetDirection(corner, 7), Axis::up);
  EXPECT_THAT(PathMath::GetClosestPointOnPath(corner, {12, 5, 3}), FieldsAre(1, 5, Vector3(10, 5, 0)));
  // The corner belongs to both legs and the earlier one wins, giving index 0 at distance 10,
  // whereas Walk would place it at index 1, distance 0.
  EXPECT_THAT(PathMath::GetClosestPointOnPath(corner, {10, 0, 0}), FieldsAre(0, 10, Vector3(10, 0, 0)));
}

TEST(PathMath2D, StepsOverARepeatedPoint) {
  const std::vector<Vector2> path{{0, 0}, {0, 0}, {0, 4}};
  PathWalker2D walker;
  // The first segment has no length, so its direction is zero instead of a division by zero. Even
  // a walk of 0 then moves on to index 1.
  EXPECT_EQ(PathMath2D::GetDirection(path, walker), Vector2(0));
  PathMath2D::Walk(path, walker, 0);
  EXPECT_THAT(walker, FieldsAre(1, 0, Vector2(0)));
  EXPECT_THAT(PathMath2D::GetClosestPointOnPath(path, {1, 3}), FieldsAre(1, 3, Vector2(0, 3)));
}

TEST(PathMath, ThrowsWithoutASegment) {
  const std::vector<Vector3> point(1);
  PathWalker walker;
  EXPECT_EQ(PathMath::GetLength({}), 0);
  EXPECT_THROW(PathMath::GetStartWalker({}), std::out_of_range);
  EXPECT_THROW(PathMath::Walk(point, walker, 1), std::out_of_range);
  EXPECT_THROW(PathMath::GetClosestPointOnPath(point, {}), std::out_of_range);
  EXPECT_THROW(PathMath::GetDirection(corner, -1), std::out_of_range);
  // Three points make segments 0 and 1; no segment starts at the last point.
  EXPECT_THROW(PathMath::GetPosition(corner, 2, 0), std::out_of_range);
}

TEST(Sampler, MovesBothWaysWithOppositeResults) {
  const std::vector<float> path{0, 10, 30};
  Sampler<float> sampler([](float a, float b) { return std::abs(b - a); }, LerpUnclamped<float>);
  const auto cursor = [&] {
    return std::tuple(sampler.currentIdx, sampler.currentDistanceToIdx, sampler.t, sampler.currentValue);
  };
  EXPECT_FALSE(sampler.Move(path, 10));
  EXPECT_THAT(cursor(), FieldsAre(1, 0, 0, 10));
  EXPECT_FALSE(sampler.Move(path, 5));
  EXPECT_THAT(cursor(), FieldsAre(1, 5, 0.25f, 15));
  // The second segment is 20 long, so 5 + 15 lands exactly on the end. Move returns true once the
  // end is reached, while MoveBack returns true as long as it stops short of the start.
  EXPECT_TRUE(sampler.Move(path, 15));
  EXPECT_THAT(cursor(), FieldsAre(1, 20, 1, 30));
  EXPECT_TRUE(sampler.MoveBack(path, 25));
  EXPECT_THAT(cursor(), FieldsAre(0, 5, 0.5f, 5));
  EXPECT_FALSE(sampler.MoveBack(path, 50));
  EXPECT_THAT(cursor(), FieldsAre(0, 0, 0, 0));
  sampler.MoveToEnd(path);
  EXPECT_THAT(cursor(), FieldsAre(1, 20, 1, 30));

  // The sampler stands in segment 1, which a path cut to two points no longer has.
  EXPECT_THROW(sampler.MoveBack(std::span(path).first(2), 1), std::out_of_range);
  EXPECT_THROW(sampler.Move(std::span(path).first(1), 1), std::out_of_range);
}

class SceneMath : public test::EngineFixture {
 protected:
  static Transform& At(const Vector3& position) {
    Transform& transform = Scene::Create().GetTransform();
    transform.SetPosition(position);
    return transform;
  }
};

TEST_F(SceneMath, ClosestBehaviourIsTheFirstOfEquals) {
  struct Stranger : Behaviour {};
  const std::vector<Ref<Behaviour>> list{At({0, 0, 9}), At({2, 0, 0}), At({-2, 0, 0})};
  // The second and third entries are both 2 away, and the earlier one wins. The 2D search below
  // ignores z, so there the first entry is at distance 0.
  EXPECT_EQ(list[1], PathMath::GetClosestPoint<Behaviour>({}, list));
  EXPECT_EQ(list[0].As<Transform>(), PathMath2D::GetClosestPoint<Transform>({}, list));
  EXPECT_FALSE(PathMath::GetClosestPoint<Transform>({}, std::vector<Ref<Transform>>()));
  // The list holds transforms, so asking for another behaviour type fails in the cast.
  EXPECT_THROW(PathMath::GetClosestPoint<Stranger>({}, list), std::bad_cast);
}

TEST_F(SceneMath, CalculateLocalGivesThePoseOfARealChild) {
  Transform& parent = At({1, 0, 0});
  parent.SetRotation(Euler(20, 90, 0));
  parent.SetLocalScale(Vector3(2));
  Transform& child = At({1, 2, 3});
  child.SetRotation(Euler(0, 10, 40));

  Vector3 position;
  Quaternion rotation;
  // This runs while the child has no parent yet; SetParent then supplies the engine's own local
  // pose to compare with.
  Pelko::PelkoLib::Math::TransformMath::CalculateLocal(parent, child, position, rotation);
  child.SetParent(parent);
  EXPECT_THAT(position, Near(child.LocalPosition()));
  EXPECT_THAT(rotation, test::IsRotation(child.LocalRotation()));
}

}  // namespace
