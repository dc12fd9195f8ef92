#pragma once

#include <functional>

/// Curves from the fraction of a movement's time to the fraction of its way. None clamps its argument or its result.
namespace Pelko::Tween::Easing {

/// Holding or copying one of the curves below allocates nothing. Calling an empty one throws.
using EasingFunction = std::function<float(float normalizedTime)>;

/// Scene files may hold these numbers.
enum class EaseEnum {
  Linear = 0,
  SmoothStart2 = 1,
  SmoothStart3 = 2,
  SmoothStart4 = 3,
  SmoothStart5 = 4,
  SmoothStart6 = 5,
  SmoothStop2 = 6,
  SmoothStop3 = 7,
  SmoothStop4 = 8,
  SmoothStop5 = 9,
  SmoothStop6 = 10,
  SmoothStart2Stop2 = 11,
  SmoothStart3Stop3 = 12,
  SmoothStart4Stop4 = 13,
  SmoothStart5Stop5 = 14,
  SmoothStart6Stop6 = 15,
  BounceIn = 16,
  BounceOut = 17,
  BounceInOut = 18,
  ElasticIn = 19,
  ElasticOut = 20,
  ElasticInOut = 21,
  Sin = 22,
};

/// Empty for a value that names no curve.
EasingFunction GetEasingFunction(EaseEnum easingFunction);

float Linear(float normalizedTime);

float SmoothStart2(float normalizedTime);
float SmoothStart3(float normalizedTime);
float SmoothStart4(float normalizedTime);
float SmoothStart5(float normalizedTime);
float SmoothStart6(float normalizedTime);

float SmoothStop2(float normalizedTime);
float SmoothStop3(float normalizedTime);
float SmoothStop4(float normalizedTime);
float SmoothStop5(float normalizedTime);
float SmoothStop6(float normalizedTime);

float SmoothStart2Stop2(float normalizedTime);
float SmoothStart3Stop3(float normalizedTime);
float SmoothStart4Stop4(float normalizedTime);
float SmoothStart5Stop5(float normalizedTime);
float SmoothStart6Stop6(float normalizedTime);

float BounceIn(float k);
float BounceOut(float k);
float BounceInOut(float k);

float ElasticIn(float k);
float ElasticOut(float k);
/// Misses 0 and 1 by 1/2048 at its ends.
float ElasticInOut(float k);

float Sin(float t);

}  // namespace Pelko::Tween::Easing
