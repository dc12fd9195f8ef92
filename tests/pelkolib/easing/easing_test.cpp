/*
 * Easing curves are checked through the numbers that select them, then as the functions that the
 * interpolation helpers apply to time. The curve reshapes t first and the blend follows, without
 * clamping, so values outside 0 to 1 extrapolate. Sampling a list is stricter and throws for times
 * outside that range, while the time helpers fold any progress into repeated cycles.
 */
#include "pelkolib/easing/easing.h"

#include <array>
#include <vector>

#include "pelkolib/easing/interpolations.h"
#include "support/allocations.h"
#include "support/matchers.h"

namespace {

using namespace platform;
using namespace Pelko::Tween;
using namespace Interpolations;
using Easing::EaseEnum;

TEST(Easing, EveryStoredNumberSelectsItsCurve) {
  struct Case {
    EaseEnum ease;
    float atQuarter;
    float atThreeQuarters;
  };
  using enum EaseEnum;
  // Rows stand in the order of the enum's numbers, which the loop checks one by one, so reordering
  // the enum fails here. A stop curve mirrors its start curve: SmoothStart2 gives 0.5625 at 0.75,
  // hence SmoothStop2 gives 1 - 0.5625 = 0.4375 at 0.25.
  constexpr Case cases[] = {
      {Linear, 0.25f, 0.75f},
      {SmoothStart2, 0.0625f, 0.5625f},
      {SmoothStart3, 0.015625f, 0.421875f},
      {SmoothStart4, 0.003906f, 0.316406f},
      {SmoothStart5, 0.000977f, 0.237305f},
      {SmoothStart6, 0.000244f, 0.177979f},
      {SmoothStop2, 0.4375f, 0.9375f},
      {SmoothStop3, 0.578125f, 0.984375f},
      {SmoothStop4, 0.683594f, 0.996094f},
      {SmoothStop5, 0.762695f, 0.999023f},
      {SmoothStop6, 0.822021f, 0.999756f},
      {SmoothStart2Stop2, 0.125f, 0.875f},
      {SmoothStart3Stop3, 0.0625f, 0.9375f},
      {SmoothStart4Stop4, 0.03125f, 0.96875f},
      {SmoothStart5Stop5, 0.015625f, 0.984375f},
      {SmoothStart6Stop6, 0.007812f, 0.992188f},
      {BounceIn, 0.027344f, 0.527344f},
      {BounceOut, 0.472656f, 0.972656f},
      {BounceInOut, 0.117188f, 0.882812f},
      {ElasticIn, 0.003906f, -0.125f},
      {ElasticOut, 1.125f, 0.996094f},
      {ElasticInOut, 0, 1},
      {Sin, 0.382683f, 0.92388f},
  };
  for (int number = 0; const auto& [ease, atQuarter, atThreeQuarters] : cases) {
    SCOPED_TRACE(number);
    EXPECT_EQ(static_cast<int>(ease), number++);
    const Easing::EasingFunction curve = Easing::GetEasingFunction(ease);
    // This curve alone misses its ends, starting 1/2048 below 0 and finishing as much above 1.
    const float overshoot = ease == ElasticInOut ? 1 / 2048.0f : 0;
    EXPECT_NEAR(curve(0), -overshoot, 1e-6);
    EXPECT_NEAR(curve(0.25f), atQuarter, 1e-5);
    EXPECT_NEAR(curve(0.75f), atThreeQuarters, 1e-5);
    EXPECT_NEAR(curve(1), 1 + overshoot, 1e-6);
  }
  // The last curve is number 22, so 23 is the first number without one; the result is an empty
  // function.
  EXPECT_FALSE(Easing::GetEasingFunction(EaseEnum{23}));
  EXPECT_FALSE(Easing::GetEasingFunction(EaseEnum{-1}));
}

TEST(Easing, HoldingAndCopyingACurveAllocatesNothing) {
  float value = 0;
  EXPECT_EQ(0u, test::CountAllocations([&] {
              const std::array<Easing::EasingFunction, 2> curves{Easing::SmoothStop2,
                                                                 Easing::GetEasingFunction(EaseEnum::SmoothStart2)};
              const std::array copies = curves;
              value = copies[0](0.5f) + copies[1](2);
            }));
  // 0.75 from the first curve at 0.5, plus 4 from the second, which squares 2 without clamping.
  EXPECT_EQ(value, 4.75f);
}

TEST(Interpolations, InterpolateDoesNotClamp) {
  EXPECT_EQ(Interpolate(0, 10, 0.5f, Easing::SmoothStart2), 2.5f);
  // Squaring t = 2 gives 4, so the result lies four times the difference (1, -1) from the start.
  EXPECT_EQ(Interpolate(Vector2(1, 0), Vector2(2, -1), 2, Easing::SmoothStart2), Vector2(5, -4));
  EXPECT_EQ(Interpolate(Vector3(0), Vector3(1, 2, 3), -1, Easing::Linear), Vector3(-1, -2, -3));
  EXPECT_THROW(Interpolate(0, 1, 0, nullptr), std::bad_function_call);
}

TEST(Interpolations, SampleBlendsTheValuesAroundATime) {
  const std::vector<Vector3> corner{{0, 0, 0}, {10, 0, 0}, {10, 10, 0}};
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Sample(corner, NormalizedIdx(i, 3)), corner[i]);
  // Time is spread over the gaps between values: 0.75 * 2 = 1.5, halfway between the second and
  // third corner.
  EXPECT_EQ(Sample(corner, 0.75f), Vector3(10, 5, 0));
  EXPECT_EQ(Sample(std::array{Vector2(0, 0), Vector2(2, 4)}, 0.5f), Vector3(1, 2, 0));
  EXPECT_EQ(Sample(std::array{7.0f}, 0.3f), 7);
  EXPECT_THAT(Sample(std::array{Quaternion(), Euler(0, 120, 0)}, 0.25f), test::IsRotation(Euler(0, 30, 0)));

  char before = 0;
  char after = 0;
  float fraction = 0;
  Sample(std::array{'a', 'b', 'c'}, 0.625f, before, after, fraction);
  EXPECT_EQ(std::tuple(before, after, fraction), std::tuple('b', 'c', 0.25f));

  // NaN compares false with everything, so a range check has to be written so that it fails too.
  for (const float time : {1.01f, -0.01f, 1e30f, NAN}) EXPECT_THROW(Sample(corner, time), std::out_of_range) << time;
  EXPECT_THROW(Sample(std::vector<float>(), 0), std::out_of_range);
}

TEST(Interpolations, ReshapeTime) {
  // Sixteen steps make two cycles of eight. Each starts in the middle, goes down to 0 and then up
  // to 1, and 17 samples include both ends of the time range.
  constexpr float swing[] = {0.5f, 0.25f, 0, 0.25f, 0.5f, 0.75f, 1, 0.75f};
  for (int i = 0; i <= 16; ++i) EXPECT_EQ(Swing(NormalizedIdx(i, 17), 2), swing[i % 8]) << i;
  EXPECT_EQ(Repeat(0.75f, 2), 0.5f);
  EXPECT_EQ(Repeat(1, 2), 0);
  EXPECT_EQ(PingPongRepeat(0.25f, 2), 1);
  // 0.875 * 2 = 1.75, which is 0.75 into the second cycle and halfway down from its peak.
  EXPECT_EQ(PingPongRepeat(0.875f, 2), 0.5f);
}

}  // namespace
