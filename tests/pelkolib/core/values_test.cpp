/*
 * Checks small value types: a timer, an integer vector, a slider and a line. Most cases sit on an
 * edge, such as time running over, rounding of negative numbers, integer overflow or a range of no
 * width. One test loads the values from a scene file, through a behaviour that describes them as
 * fields.
 */
#include <climits>
#include <cmath>

#include "pelkolib/core/slider.h"
#include "pelkolib/core/timer.h"
#include "pelkolib/core/vector2i.h"
#include "pelkolib/math/line.h"
#include "support/engine_fixture.h"

namespace {

using PelkoLib::DataStructures::Vector2i;
using PelkoLib::Utils::Slider;
using PelkoLib::Utils::Timer;

TEST(Timer, ReportsItsEndFromTheCallAfterAndItsFirstCompletionOncePerStart) {
  Timer timer(1);
  for (int run = 0; run < 2; ++run) {
    // Steps of 0.4 pass the end on call 3, so Done is true from there. Update looks at the time
    // before adding to it and so reports the end from call 4.
    for (int call = 1; call <= 5; ++call) {
      // Starts as true to show that the call also writes false.
      bool isFirst = true;
      EXPECT_EQ(timer.Update(0.4f, isFirst), call >= 4) << call;
      EXPECT_EQ(isFirst, call == 4) << call;
      EXPECT_EQ(timer.Done(), call >= 3) << call;
    }
    EXPECT_EQ(timer.TimePassed(), 1);
    timer.Restart();
  }
}

TEST(Timer, LoopedWrapsOncePerCall) {
  Timer timer(1);
  EXPECT_FALSE(timer.UpdateLooped(0.5f));
  // 0.5 + 2 = 2.5, and one call takes off a single duration, leaving 1.5. The next call, though it
  // adds nothing, wraps again to 0.5.
  EXPECT_TRUE(timer.UpdateLooped(2));
  EXPECT_EQ(timer.ToString(), "1.5/1");
  EXPECT_EQ(timer.NormalizedTime(), 1);
  EXPECT_TRUE(timer.UpdateLooped(0));
  EXPECT_FALSE(timer.UpdateLooped(0));
}

TEST(Timer, FollowsAChangedDuration) {
  Timer timer;
  // A timer without a duration reads as complete.
  EXPECT_EQ(timer.NormalizedTime(), 1);
  EXPECT_TRUE(timer.Update(1));

  timer.Restart(4);
  timer.Update(1.5f);
  // 1.5 of 4 is on the way up: 2 * 0.375 = 0.75. With a duration of 2 it is on the way down: 2 *
  // (1 - 0.75) = 0.5.
  EXPECT_EQ(timer.NormalizedTimePingPong(), 0.75f);
  timer.ChangeDuration(2);
  EXPECT_EQ(timer.NormalizedTimePingPong(), 0.5f);
  timer.ChangeDuration(1);
  EXPECT_TRUE(timer.Update(1));
  // The shorter duration was already over, so the update added nothing: 1 - 1.5 = -0.5.
  EXPECT_EQ(timer.TimeRemaining(), -0.5f);

  timer.Restart(3);
  timer.ForceComplete();
  EXPECT_TRUE(timer.Update(0));
}

struct AuthoredValues : platform::Behaviour {
  static void Describe(platform::TypeBuilder<AuthoredValues>& type) {
    type.Field("timer", &AuthoredValues::timer)
        .Field("cell", &AuthoredValues::cell)
        .Field("line", &AuthoredValues::line);
  }

  Timer timer;
  Vector2i cell;
  Pelko::PelkoLib::Math::Line2D line;
};

using ValuesInScenes = test::EngineFixture;

TEST_F(ValuesInScenes, AreReadFromTheFile) {
  platform::Types::RegisterAs<AuthoredValues>("AuthoredValues");
  ASSERT_TRUE(LoadScene(R"({"children": [{"name": "A", "behaviours": {"AuthoredValues":
    {"timer": {"duration": 2.5}, "cell": {"x": 1, "y": -2}, "line": {"p1": [1, 2], "p2": [3, 6]}}}}]})"));
  const auto values = platform::Scene::FindFirst<AuthoredValues>();
  EXPECT_EQ(values->timer.ToString(), "0/2.5");
  EXPECT_EQ(values->cell.ToString(), "(1,-2)");
  EXPECT_EQ(values->line.MidPos(), platform::Vector2(2, 4));
}

TEST(Vector2i, TruncatesTowardZero) {
  // -1.5 becomes -1 and 2.5 becomes 2; rounding down would give -2.
  EXPECT_EQ(Vector2i(-3, 5) * 0.5f, Vector2i(-1, 2));
  EXPECT_EQ(Vector2i(-3, 5) / 2, Vector2i(-1, 2));
  EXPECT_EQ(Vector2i::Lerp({0, 0}, {10, -10}, 0.25f), Vector2i(2, -2));
  // A factor above 1 counts as 1.
  EXPECT_EQ(Vector2i::Lerp({0, 0}, {10, -10}, 2), Vector2i(10, -10));
}

TEST(Vector2i, StaysDefinedAtTheLimitsOfAnInt) {
  // The results fit 397 times x combined with y: 397 + 2 = 399. For INT_MAX the product wraps
  // round to INT_MAX - 396.
  EXPECT_EQ(Vector2i(1, 2).GetHashCode(), 399);
  EXPECT_EQ(Vector2i(INT_MAX, 0).GetHashCode(), INT_MAX - 396);
  EXPECT_EQ(Vector2i(INT_MAX, 0) + Vector2i::Right - Vector2i::Up, Vector2i(INT_MIN, -1));
  EXPECT_EQ(2 * Vector2i(INT_MAX, 3), Vector2i(-2, 6));
  // Dividing by zero gives INT_MIN in both parts, even for 0 / 0.
  EXPECT_EQ(Vector2i(1, 0) / 0, Vector2i(INT_MIN, INT_MIN));
  // The squares, 9e10 and 16e10, do not fit an int, so they must be summed in a wider type.
  EXPECT_EQ(Vector2i(300'000, -400'000).Magnitude(), 500'000);
}

TEST(Slider, StaysWithinItsBounds) {
  EXPECT_EQ(Slider::New(0, 10, 15).Value(), 10);
  EXPECT_EQ(Slider::New01(-3).SignedNormalized(), -1);
  EXPECT_EQ(Slider::NewFull(2, 4).Normalized(), 1);
  // With equal bounds the position is 0 / 0, which is not a number.
  EXPECT_TRUE(std::isnan(Slider::NewEmpty(2, 2).Normalized()));

  Slider slider = Slider::NewMid(2, 6);
  slider.Move(1);
  // From the middle, 4, to 5: three quarters of the way from 2 to 6, which is 0.5 on a scale from
  // -1 to 1.
  EXPECT_EQ(slider.SignedNormalized(), 0.5f);
  slider.Move(-100);
  EXPECT_EQ(slider.Value(), 2);
  slider.SetNormalizedValue(0.25f);
  // 2 + 0.25 * 4 = 3.
  EXPECT_EQ(slider.Value(), 3);
  slider.SetNormalizedValue(2);
  EXPECT_EQ(slider.Value(), 6);
}

}  // namespace
