#pragma once

#include "pelkolib/tube_mesh/path_data.h"
#include "pelkolib/tube_mesh/pipe_mesh_settings.h"

// Where along a path the loops stand, for both generators.
namespace Pelko::LineRenderer3D::detail {

/// A loop lies in the xy plane of `rot`.
struct LoopFrame {
  platform::Vector3 pos;
  platform::Quaternion rot;
  float length = 0;  ///< Along the tube so far.
};

/// How many frames ForEachLoopFrame visits. Throws unless the settings are valid, the path has a segment and its
/// derived lists fit its points; the generators index without further checks.
int CountLoopFrames(const PathData& pathData, const PipeMeshSettings& settings);

/// The frame on the inner point `i`, which lies `length` along the tube, turned halfway between its two segments.
LoopFrame SingleCornerFrame(const PathData& pathData, std::size_t i, float length);

/// Frame `k` of several that go from one radius before the point to one radius after it, turning evenly.
LoopFrame CornerFrame(const PathData& pathData, const PipeMeshSettings& settings, std::size_t i, float length, int k);

/// Calls `addLoop(const LoopFrame&)` from the path's start, which counts as `startLength` along, to its end.
template <class AddLoop>
void ForEachLoopFrame(const PathData& pathData, const PipeMeshSettings& settings, float startLength, AddLoop addLoop) {
  addLoop(LoopFrame{pathData.positions.front(), pathData.loopRotations.front(), startLength});
  float length = startLength;
  for (std::size_t i = 1; i < pathData.lengths.size(); ++i) {
    length += pathData.lengths[i - 1];
    for (int k = 0; k < settings.nCornerLoops; ++k) {
      addLoop(settings.nCornerLoops == 1 ? SingleCornerFrame(pathData, i, length)
                                         : CornerFrame(pathData, settings, i, length, k));
    }
  }
  addLoop(LoopFrame{pathData.positions.back(), pathData.loopRotations.back(), startLength + pathData.totalLength});
}

}  // namespace Pelko::LineRenderer3D::detail
