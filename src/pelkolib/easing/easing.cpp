/*
 * Turns a normalized time into eased progress, with the curve chosen by EaseEnum or called
 * directly. The power curves come from three templates, and the bounce and elastic ones are built
 * from mirrored or halved pieces. The functions keep no state and do not clamp their input, so
 * callers keep the time between 0 and 1.
 */
#include "pelkolib/easing/easing.h"

#include <array>
#include <cmath>

#include "platform/math/scalar.h"

namespace Pelko::Tween::Easing {
namespace {

template <int power>
float Start(float x) {
  float product = x;
  for (int i = 1; i < power; ++i) product *= x;
  return product;
}

// Start turned around in both directions, so it is fast first and slow at the end. With power 3,
// 0.5 gives 1 - 0.125 = 0.875.
template <int power>
float Stop(float x) {
  return 1 - Start<power>(1 - x);
}

template <int power>
float StartStop(float x) {
  const float u = 2 * x;
  // Each half is squeezed into half the time and half the height, and they meet at 0.5. With power
  // 2, 0.25 gives 0.125 and 0.75 gives 0.875.
  return u < 1 ? 0.5f * Start<power>(u) : 0.5f * Stop<power>(u - 1) + 0.5f;
}

/// The oscillation of the elastic curves, at its lowest where x is 0.
float Wave(float x) {
  constexpr float period = 0.4f;
  return std::sin((x - period / 4) * (2 * platform::pi) / period);
}

}  // namespace

EasingFunction GetEasingFunction(EaseEnum easingFunction) {
  // In the order of EaseEnum.
  static constexpr std::array curves{Linear,
                                     SmoothStart2,
                                     SmoothStart3,
                                     SmoothStart4,
                                     SmoothStart5,
                                     SmoothStart6,
                                     SmoothStop2,
                                     SmoothStop3,
                                     SmoothStop4,
                                     SmoothStop5,
                                     SmoothStop6,
                                     SmoothStart2Stop2,
                                     SmoothStart3Stop3,
                                     SmoothStart4Stop4,
                                     SmoothStart5Stop5,
                                     SmoothStart6Stop6,
                                     BounceIn,
                                     BounceOut,
                                     BounceInOut,
                                     ElasticIn,
                                     ElasticOut,
                                     ElasticInOut,
                                     Sin};
  // A negative enum value turns into a huge index here, so it also fails the range test and gives
  // nullptr. Callers must test the result before calling it.
  const auto index = static_cast<std::size_t>(easingFunction);
  return index < curves.size() ? curves[index] : nullptr;
}

float Linear(float normalizedTime) { return normalizedTime; }

float SmoothStart2(float normalizedTime) { return Start<2>(normalizedTime); }
float SmoothStart3(float normalizedTime) { return Start<3>(normalizedTime); }
float SmoothStart4(float normalizedTime) { return Start<4>(normalizedTime); }
float SmoothStart5(float normalizedTime) { return Start<5>(normalizedTime); }
float SmoothStart6(float normalizedTime) { return Start<6>(normalizedTime); }

float SmoothStop2(float normalizedTime) { return Stop<2>(normalizedTime); }
float SmoothStop3(float normalizedTime) { return Stop<3>(normalizedTime); }
float SmoothStop4(float normalizedTime) { return Stop<4>(normalizedTime); }
float SmoothStop5(float normalizedTime) { return Stop<5>(normalizedTime); }
float SmoothStop6(float normalizedTime) { return Stop<6>(normalizedTime); }

float SmoothStart2Stop2(float normalizedTime) { return StartStop<2>(normalizedTime); }
float SmoothStart3Stop3(float normalizedTime) { return StartStop<3>(normalizedTime); }
float SmoothStart4Stop4(float normalizedTime) { return StartStop<4>(normalizedTime); }
float SmoothStart5Stop5(float normalizedTime) { return StartStop<5>(normalizedTime); }
float SmoothStart6Stop6(float normalizedTime) { return StartStop<6>(normalizedTime); }

float BounceIn(float k) { return 1 - BounceOut(1 - k); }

float BounceOut(float k) {
  // A fall and three ever smaller hops, on a time axis of 2.75 falls.
  constexpr float falls = 2.75f;
  // A parabola around apexTime, counted in falls, with apexValue as its lowest value. Neighbouring
  // pieces meet at 1: at k = 2 / 2.75 the second gives 0.5 * 0.5 + 0.75 = 1, and the third 0.25 *
  // 0.25 + 0.9375 = 1.
  const auto hop = [k](float apexTime, float apexValue) {
    const float fromApex = k - apexTime / falls;
    return falls * falls * fromApex * fromApex + apexValue;
  };
  if (k < 1 / falls) return hop(0, 0);
  if (k < 2 / falls) return hop(1.5f, 0.75f);
  if (k < 2.5f / falls) return hop(2.25f, 0.9375f);
  return hop(2.625f, 0.984375f);
}

float BounceInOut(float k) { return k < 0.5f ? BounceIn(2 * k) * 0.5f : BounceOut(2 * k - 1) * 0.5f + 0.5f; }

float ElasticIn(float k) {
  // The ends are returned exactly, because the formula misses 0 at the start by about 0.001.
  if (k == 0 || k == 1) return k;
  return -std::exp2(10 * (k - 1)) * Wave(k - 1);
}

float ElasticOut(float k) {
  // Here it is the end that needs this: the formula would give about 1.001 at 1.
  if (k == 0 || k == 1) return k;
  return std::exp2(-10 * k) * Wave(k) + 1;
}

float ElasticInOut(float k) {
  // Moves the middle to v = 0, where Wave is -1 and both branches give 0.5, so the curve has no
  // jump.
  const float v = 2 * k - 1;
  return v < 0 ? std::exp2(10 * v) * -0.5f * Wave(v) : std::exp2(-10 * v) * Wave(v) * 0.5f + 1;
}

// The first quarter of a sine wave: it starts fast, passes about 0.707 at 0.5 and levels out at 1.
float Sin(float t) { return std::sin(t * platform::pi * 0.5f); }

}  // namespace Pelko::Tween::Easing
