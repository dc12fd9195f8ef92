/*
 * Remaps, steps, wraps, averages and eases single floats. The longer `Remap` turns the value into
 * a fraction and hands that to the shorter one, so a value outside the old range lands outside the
 * new one in proportion: 15 from 0..10 is 1.5, and 150 in 0..100.
 */
#include "pelkolib/math/float_math.h"

#include <cmath>
#include <numeric>

#include "platform/core/random.h"
#include "platform/math/scalar.h"

namespace Pelko::PelkoLib::Math::FloatMath {

float Remap(float normalizedValue, float newMin, float newMax) {
  return platform::LerpUnclamped(newMin, newMax, normalizedValue);
}

float Remap(float value, float min, float max, float newMin, float newMax) {
  return Remap(Normalize(value, min, max), newMin, newMax);
}

float Normalize(float value, float min, float max) { return (value - min) / (max - min); }

bool AreSignsSame(float a, float b) { return (a < 0 && b < 0) || (a > 0 && b > 0) || (a == 0 && b == 0); }

float RandomSign() { return platform::Random::Value() < 0.5f ? -1.0f : 1.0f; }

float SmoothStep(float value, float min, float max) {
  if (value < min) return 0;
  if (value > max) return 1;
  return Normalize(value, min, max);
}

float Step(float value, float min) { return value < min ? 0.0f : 1.0f; }

float Repeat(float value, float min, float max) {
  const float period = max - min;
  const float offset = value - min;
  // Floor, unlike truncation, wraps values below `min` upwards: with limits 0 and 4, -1 gives
  // floor(-0.25) = -1 and so 3.
  return platform::Clamp(offset - period * std::floor(offset / period), 0.0f, period) + min;
}

float Mean(std::span<const float> values) {
  return std::accumulate(values.begin(), values.end(), 0.0f) / static_cast<float>(values.size());
}

// The share left over is an exponential, so two half frames leave as much as one whole: exp(-0.5)
// twice is exp(-1).
float LerpT(float deltaTime, float sharpness) { return 1 - std::exp(-(deltaTime * sharpness)); }

float Remap01(float input, float previousMax) { return platform::Clamp01(input / previousMax); }

}  // namespace Pelko::PelkoLib::Math::FloatMath
