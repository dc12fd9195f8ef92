/*
 * Turns a list of points into a direction, a length and a rotation for each segment. One up vector
 * is carried from segment to segment, so each frame depends on those before it.
 */
#include "pelkolib/tube_mesh/path_data.h"

#include "pelkolib/tube_mesh/math_utils.h"

namespace Pelko::LineRenderer3D {

using namespace platform;

namespace {

// Skips leading points that equal the first: (1,1,1), (1,1,1), (1,1,3) gives (0,0,1).
Vector3 FirstDirection(const std::vector<Vector3>& positions) {
  for (const Vector3& position : positions) {
    const Vector3 offset = position - positions.front();
    if (const float length = Length(offset); length > 0) return offset / length;
  }
  return Axis::forward;
}

}  // namespace

void PathData::UpdateData() {
  if (positions.size() < 2) return;
  const std::size_t nSegments = positions.size() - 1;
  forwards.resize(nSegments);
  loopRotations.resize(nSegments);
  lengths.resize(nSegments);
  totalLength = 0;

  Vector3 forward = FirstDirection(positions);
  // Read back from a rotation, because GetOrthogonal has no answer for some directions.
  Vector3 up = LookRotation(forward, MathUtils::GetOrthogonal(forward)) * Axis::up;
  for (std::size_t i = 0; i < nSegments; ++i) {
    const Vector3 offset = positions[i + 1] - positions[i];
    lengths[i] = Length(offset);
    // A segment of no length keeps the direction before it; dividing by 0 would spoil every later
    // frame.
    if (lengths[i] > 0) forward = offset / lengths[i];
    if (i > 0) up = FromToRotation(forwards[i - 1], forward) * up;
    forwards[i] = forward;
    loopRotations[i] = LookRotation(forward, up);
    totalLength += lengths[i];
  }
}

}  // namespace Pelko::LineRenderer3D
