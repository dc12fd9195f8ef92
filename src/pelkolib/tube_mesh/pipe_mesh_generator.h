#pragma once

#include <vector>

#include "pelkolib/tube_mesh/mesh_data.h"
#include "pelkolib/tube_mesh/path_data.h"
#include "pelkolib/tube_mesh/pipe_mesh_settings.h"

namespace Pelko::LineRenderer3D {

/// Builds smooth-shaded tubes; one that is no larger than an earlier one allocates nothing. Invalid settings, or a path
/// on which UpdateData has not run, throw before `meshData` is touched.
class PipeMeshGenerator {
 public:
  struct DirectionInfo {
    platform::Vector3 dir;
    float t = 0;
  };

  void CreatePipeFlatEnded(const PathData& pathData, MeshData& meshData, const PipeMeshSettings& pipeMeshSettings);

  /// With a hemisphere on each end. The normals of those are one radius long.
  void CreateMeshSmoothEnded(const PathData& pathData, MeshData& meshData, const PipeMeshSettings& pipeMeshSettings);

 private:
  void UpdateLookUp(int vertexPerLoop);

  std::vector<DirectionInfo> directionLookUp;
};

}  // namespace Pelko::LineRenderer3D
