#include "pelkolib/tube_mesh/loop_frames.h"

#include <limits>
#include <stdexcept>

namespace Pelko::LineRenderer3D::detail {

using namespace platform;

namespace {

/// Slerp between the frames on either side of point `i`. With up to three loops to a corner it needs no trigonometry.
Quaternion CornerRotation(const PathData& pathData, std::size_t i, float s) {
  const Quaternion& from = pathData.loopRotations[i - 1];
  const Quaternion& to = pathData.loopRotations[i];
  if (s == 0) return from;
  if (s == 1) return to;
  if (s == 0.5f) return Normalized(from + to * Sign(glm::dot(from, to)));
  return Slerp(from, to, s);
}

}  // namespace

int CountLoopFrames(const PathData& pathData, const PipeMeshSettings& settings) {
  settings.Validate();
  const std::size_t nSegments = pathData.lengths.size();
  if (nSegments == 0 || pathData.positions.size() != nSegments + 1 || pathData.forwards.size() != nSegments ||
      pathData.loopRotations.size() != nSegments) {
    throw std::invalid_argument("a tube needs a path of at least two points on which UpdateData has run");
  }

  // No list of any tube is longer than this many entries for each vertex of a loop.
  const double nFrames = static_cast<double>(nSegments - 1) * settings.nCornerLoops + 2;
  const double nEntries = 6 * (nFrames + 7);
  if (nEntries * settings.vertexPerLoop > std::numeric_limits<int>::max()) {
    throw std::length_error("a tube has more vertices than a mesh can index");
  }
  return static_cast<int>(nFrames);
}

LoopFrame SingleCornerFrame(const PathData& pathData, std::size_t i, float length) {
  return {pathData.positions[i], CornerRotation(pathData, i, 0.5f), length};
}

LoopFrame CornerFrame(const PathData& pathData, const PipeMeshSettings& settings, std::size_t i, float length, int k) {
  const float s = static_cast<float>(k) / static_cast<float>(settings.nCornerLoops - 1);
  const float pastPoint = settings.radius * (2 * s - 1);
  return {pathData.positions[i] + pathData.forwards[s > 0.5f ? i : i - 1] * pastPoint, CornerRotation(pathData, i, s),
          length + pastPoint};
}

}  // namespace Pelko::LineRenderer3D::detail
