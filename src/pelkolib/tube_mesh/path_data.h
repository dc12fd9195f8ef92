#pragma once

#include <vector>

#include "platform/fwd.h"
#include "platform/math/quaternion.h"

namespace Pelko::LineRenderer3D {

/// A polyline, and a frame for each of its segments that does not twist about it.
struct PathData {
  static void Describe(platform::TypeBuilder<PathData>& type);

  /// Derives the other fields from `positions`; with fewer than two points it does nothing. A segment between equal
  /// points takes a neighbour's direction.
  void UpdateData();

  std::vector<platform::Vector3> positions;  ///< In the space of the renderer's object.

  // Entry i is about the segment from point i to point i + 1.
  std::vector<platform::Vector3> forwards;
  std::vector<platform::Quaternion> loopRotations;
  std::vector<float> lengths;
  float totalLength = 0;
};

}  // namespace Pelko::LineRenderer3D
