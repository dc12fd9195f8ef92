#pragma once

#include <stdexcept>
#include <vector>

#include "platform/math/vector.h"

namespace Pelko::Tween {

/// `count` values that begin and end at `rest`, with one from `draw()` for each place between.
template <class Draw>
std::vector<platform::Vector3> ShakeSamples(const platform::Vector3& rest, int count, const Draw& draw) {
  if (count < 1) throw std::invalid_argument("a shake needs at least one sample");
  std::vector<platform::Vector3> samples(static_cast<std::size_t>(count), rest);
  for (std::size_t i = 1; i + 1 < samples.size(); ++i) samples[i] = draw();
  return samples;
}

}  // namespace Pelko::Tween
