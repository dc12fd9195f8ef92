#pragma once

#include <vector>

#include "pelkolib/easing/easing.h"

namespace Pelko::PelkoLib::Math {

/// A row of random values, drawn once and set at equal steps from t = 0 to t = 1.
class SmoothRandom {
 public:
  /// Needs at least two values.
  SmoothRandom(int nValues, float min, float max);

  /// Blends the two values around `t`, never leaving their range. From 1 on it is the last value; below 0 it throws.
  float Sample(float t, const Tween::Easing::EasingFunction& ease = Tween::Easing::Linear) const;

  std::vector<float> values;

 private:
  float stepLength;
};

}  // namespace Pelko::PelkoLib::Math
