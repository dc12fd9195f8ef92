/*
 * Works out the bulge at a place along the tube and rejects counts that the generators cannot
 * index with.
 */
#include "pelkolib/tube_mesh/pipe_mesh_settings.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <fmt/core.h>

#include "pelkolib/easing/easing.h"

namespace Pelko::LineRenderer3D {

float WidthCurve::Evaluate(float t) const {
  // Starting at the reach gives 0 when no centre is nearer, and a reach of 0 never gets to the
  // division.
  float distance = swellLenght;
  for (const float point : points) distance = std::min(distance, std::abs(t - point));
  return distance < swellLenght ? swellAmount * Tween::Easing::SmoothStart2Stop2(1 - distance / swellLenght) : 0;
}

void PipeMeshSettings::Validate() const {
  if (vertexPerLoop < 2) {
    throw std::invalid_argument(fmt::format("a tube's vertexPerLoop must be at least 2, not {}", vertexPerLoop));
  }
  if (nCornerLoops < 0) {
    throw std::invalid_argument(fmt::format("a tube's nCornerLoops must be at least 0, not {}", nCornerLoops));
  }
}

}  // namespace Pelko::LineRenderer3D
