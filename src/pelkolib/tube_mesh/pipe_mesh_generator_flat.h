#pragma once

#include <vector>

#include "pelkolib/tube_mesh/mesh_data.h"
#include "pelkolib/tube_mesh/path_data.h"
#include "pelkolib/tube_mesh/pipe_mesh_settings.h"

namespace Pelko::LineRenderer3D {

/// Builds faceted tubes with flat caps and no bulges. It throws where PipeMeshGenerator does.
class PipeMeshGeneratorFlat {
 public:
  struct DirectionInfo {
    platform::Vector3 dir;
    platform::Vector3 normal1;  ///< Of the face before this vertex.
    platform::Vector3 normal2;  ///< Of the face after it.
    float t = 0;
  };

  void CreatePipeFlatEnded(const PathData& pathData, MeshData& meshData, const PipeMeshSettings& pipeMeshSettings);

 private:
  void UpdateLookUp(const PipeMeshSettings& settings);

  std::vector<DirectionInfo> directionLookUp;
};

}  // namespace Pelko::LineRenderer3D
