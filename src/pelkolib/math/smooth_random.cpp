/*
 * Blends between neighbours in a row of random values, with an easing curve shaping each step.
 */
#include "pelkolib/math/smooth_random.h"

#include <cmath>

#include "pelkolib/core/checked.h"
#include "platform/core/random.h"
#include "platform/math/scalar.h"

namespace Pelko::PelkoLib::Math {

using namespace ::PelkoLib;

SmoothRandom::SmoothRandom(int nValues, float min, float max)
    : values(static_cast<std::size_t>(nValues)), stepLength(1 / static_cast<float>(nValues - 1)) {
  for (float& value : values) value = platform::Random::Range(min, max);
}

float SmoothRandom::Sample(float t, const Tween::Easing::EasingFunction& ease) const {
  const int last = Count(values) - 1;
  const float steps = std::floor(t / stepLength);
  // The second test catches a `t` just below 1 whose division rounds up to the last index, where
  // no next value exists.
  if (t >= 1 || steps >= static_cast<float>(last)) return At(values, last);

  const int i = Truncate(steps);
  const float intoStep = platform::Clamp(t - stepLength * steps, 0.0f, stepLength);
  // With 5 values, `t` of 0.6 lies 0.4 of the way from value 2 to value 3.
  return platform::Lerp(At(values, i), At(values, i + 1), ease(intoStep / stepLength));
}

}  // namespace Pelko::PelkoLib::Math
