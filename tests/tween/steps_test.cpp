/*
 * Checks the curve of each kind of step by its values at the quarters of a second. The tables pair
 * a function that builds a chain with four expected values, and Begin gives each row a new entity
 * in a pose that is not neutral, so that a step which ignores its start shows. The last tests
 * cover random shakes, the facing along a path, and steps that are refused.
 */
#include "platform/core/random.h"
#include "tween/tween_fixture.h"

namespace test {
namespace {

using namespace platform;
using namespace Pelko::Tween;
using Easing::Linear;
using Easing::SmoothStart2;
using Chain = TweenFactory&;

Path PathOf(std::vector<Vector3> points) { return std::make_shared<std::vector<Vector3>>(std::move(points)); }

class StepsTest : public TweenFixture {
 protected:
  /// Steps that last a second, and where they are after each quarter of it.
  template <class Value>
  struct Case {
    const char* name;
    std::function<void(Chain)> build;
    std::array<Value, 4> expected;
  };

  /// From position (1, 0, 0), a quarter turn about y and scale 2.
  void Begin(const std::function<void(Chain)>& build) {
    // A new entity for each case keeps the end pose of one row out of the next.
    entity = SpawnAt({1, 0, 0});
    Pose().SetRotation(facing);
    Pose().SetLocalScale(Vector3(2));
    Chain chain = Tween(entity);
    build(chain);
    chain.Start();
  }

  const Quaternion facing = Euler(0, 90, 0);
  // It is 3 + 1 = 4 long, so a linear second covers one unit in each quarter.
  const Path corner = PathOf({{0, 0, 0}, {3, 0, 0}, {3, 0, 1}});
};

TEST_F(StepsTest, Positions) {
  const Case<Vector3> cases[] = {
      {"move",
       [](Chain c) {
         // The easing squares the time: 16 * (1/16, 4/16, 9/16, 1) is added to the start at x = 1.
         c.Move(1, {16, 0, 0}, SmoothStart2);
       },
       {{{2, 0, 0}, {5, 0, 0}, {10, 0, 0}, {17, 0, 0}}}},
      {"move to, then on",
       [](Chain c) {
         // The second step starts from where the first one ended, at x = 5, and not from where the
         // chain began.
         c.MoveTo(0.5f, {5, 0, 0}, Linear).Move(0.5f, {0, 2, 0}, Linear);
       },
       {{{3, 0, 0}, {5, 0, 0}, {5, 1, 0}, {5, 2, 0}}}},
      {"overshoot",
       [](Chain c) {
         // An easing may leave the range 0 to 1, and its result is not clamped: at the end 4 * 1
         // is added to 1.
         c.Move(1, {1, 0, 0}, [](float t) { return 4 * t; });
       },
       {{{2, 0, 0}, {3, 0, 0}, {4, 0, 0}, {5, 0, 0}}}},
      {"punch",
       [](Chain c) {
         // A punch starts at its full amount and fades to nothing, so after a quarter 3 of 4 are
         // left.
         c.PunchMove(1, {0, 4, 0}, Linear);
       },
       {{{1, 3, 0}, {1, 2, 0}, {1, 1, 0}, {1, 0, 0}}}},
      {"jump",
       [](Chain c) {
         // The height follows 4 * t * (1 - t): at a quarter that is 0.75 of 4, and at the half the
         // full 4.
         c.Jump(1, {0, 4, 0});
       },
       {{{1, 3, 0}, {1, 4, 0}, {1, 3, 0}, {1, 0, 0}}}},
      {"jump to",
       [](Chain c) {
         c.JumpTo(1, {5, 0, 0}, {0, 4, 0});
       },
       {{{2, 3, 0}, {3, 4, 0}, {4, 3, 0}, {5, 0, 0}}}},
      {"still shake",
       [](Chain c) { c.ShakePosition(0.5f, 1, 2, 1).ShakePosition(0.5f, 1, 2, 2); },
       {{{1, 0, 0}, {1, 0, 0}, {1, 0, 0}, {1, 0, 0}}}},
      {"path", [&](Chain c) { c.FollowPath(1, corner, Linear); }, {{{1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {3, 0, 1}}}},
      {"curve",
       [](Chain c) {
         // The points are absolute, so the entity's start at x = 1 plays no part. At t = 0.25, x
         // is 64 * (3 * t² * (1 - t) + t³) = 10.
         c.FollowBezierPath(1, {}, {0, 64, 0}, {64, 64, 0}, {64, 0, 0}, Linear);
       },
       {{{10, 36, 0}, {32, 48, 0}, {54, 36, 0}, {64, 0, 0}}}},
  };
  for (const auto& [name, build, expected] : cases) {
    Begin(build);
    for (const Vector3& position : expected) {
      Quarters(1);
      EXPECT_THAT(Pose().Position(), Near(position)) << name;
    }
  }
}

TEST_F(StepsTest, Rotations) {
  // On the left the turn is about the world's axes, on the right about the object's own. The start
  // is turned by 90 degrees so that the two differ.
  const auto inWorld = [&](float degrees) { return Euler(degrees, 0, 0) * facing; };
  const auto inOwnFrame = [&](float degrees) { return facing * Euler(degrees, 0, 0); };
  // The angle of 400 shows that a turn given by angle and axis makes its full round, while "to"
  // goes from 90 down to 10. The shake of 32 fades with (1 - t)²: 18 is left at a quarter and 2 at
  // three quarters, on opposite sides.
  const Case<Quaternion> cases[] = {
      {"by",
       [](Chain c) { c.Rotate(1, Euler(80, 0, 0), Linear); },
       {inWorld(20), inWorld(40), inWorld(60), inWorld(80)}},
      {"about",
       [](Chain c) { c.Rotate(1, 400, Axis::right, Linear); },
       {inWorld(100), inWorld(200), inWorld(300), inWorld(40)}},
      {"to",
       [](Chain c) { c.RotateTo(1, Euler(0, 10, 0), Linear); },
       {Euler(0, 70, 0), Euler(0, 50, 0), Euler(0, 30, 0), Euler(0, 10, 0)}},
      {"swing", [](Chain c) { c.Swing(1, Euler(30, 0, 0)); }, {inOwnFrame(30), facing, inOwnFrame(-30), facing}},
      {"shake", [](Chain c) { c.ShakeRotation(1, Euler(32, 0, 0), 1); }, {inWorld(-18), facing, inWorld(2), facing}},
      {"a path's facing is only where the next step starts",
       [&](Chain c) { c.FollowPathAndRotate(0.625f, corner, Axis::up, Linear).Rotate(0.125f, 10, Axis::up, Linear); },
       {facing, facing, Euler(0, 10, 0), Euler(0, 10, 0)}},
  };
  for (const auto& [name, build, expected] : cases) {
    Begin(build);
    for (const Quaternion& rotation : expected) {
      Quarters(1);
      EXPECT_THAT(Pose().Rotation(), IsRotation(rotation)) << name;
    }
  }
}

TEST_F(StepsTest, Scales) {
  const Case<float> cases[] = {
      {"by", [](Chain c) { c.Scale(1, Vector3(3), Linear); }, {3, 4, 5, 6}},
      {"to", [](Chain c) { c.ScaleTo(1, Vector3(18), SmoothStart2); }, {3, 6, 11, 18}},
      {"punch", [](Chain c) { c.PunchScale(1, Vector3(3), Linear); }, {5, 4, 3, 2}},
      {"shake", [](Chain c) { c.ShakeScale(1, 0.5f, 0.5f, 3); }, {2.5f, 3, 2.5f, 2}},
  };
  for (const auto& [name, build, expected] : cases) {
    Begin(build);
    for (const float scale : expected) {
      Quarters(1);
      EXPECT_THAT(Pose().LocalScale(), Near(Vector3(scale))) << name;
    }
  }
}

TEST_F(StepsTest, AShakePassesThroughThreeRandomPointsAndComesBack) {
  Random::Seed(3);
  Tween(entity).ShakePosition(1, 2, 3).Start();
  // The same seed replays the draws for the checks below. This works because the step has drawn
  // its points by now; if it drew them while playing, both would take from one sequence.
  Random::Seed(3);
  for (int i = 0; i < 3; ++i) {
    Quarters(1);
    // The direction is drawn in a statement of its own, because the operands of one expression
    // have no fixed order and the step draws it before the length.
    const Vector3 direction = Random::OnUnitSphere();
    EXPECT_THAT(Pose().Position(), Near(direction * Random::Range(2.0f, 3.0f)));
  }
  Quarters(1);
  EXPECT_THAT(Pose().Position(), Near(Vector3()));
}

TEST_F(StepsTest, TheFacingOnAPathTurnsOverTheSecondHalfOfASegment) {
  const auto step = FollowAndRotatePathTween::FollowPathAndRotate(Axis::up, corner, Linear);
  // The first segment is 3 long. At 1 its second half has not begun, so the facing is still along
  // x; at 2.25 half of the turn is done; at 3.75 it looks along z.
  for (const auto& [distance, degrees] : {std::pair(1.0f, 90.0f), std::pair(2.25f, 45.0f), std::pair(3.75f, 0.0f)}) {
    // Facing takes no time of its own and answers for the last call of Position.
    step->Position(distance / 4);
    EXPECT_THAT(step->Facing(), IsRotation(Euler(0, degrees, 0)));
  }
}

TEST_F(StepsTest, AStepThatCannotBeEvaluatedFailsAsItIsAdded) {
  EXPECT_ANY_THROW(Tween(TheWorld().NewEntity()));
  Chain chain = Tween(entity);
  EXPECT_ANY_THROW(chain.Move(1, {}, {}));
  // This path has three points, one fewer than the curve above is given.
  EXPECT_ANY_THROW(chain.FollowBezierPath(1, corner, Linear));
  EXPECT_ANY_THROW(chain.FollowPath(1, PathOf({Vector3()}), Linear));
  EXPECT_ANY_THROW(chain.ShakeScale(1, 0, 1, 0));
  // The refused steps must leave nothing behind, so the chain is empty: it ends in the first
  // update and its component goes in the second.
  chain.Start();
  Quarters(2);
  EXPECT_FALSE(Tweening());
}

}  // namespace
}  // namespace test
