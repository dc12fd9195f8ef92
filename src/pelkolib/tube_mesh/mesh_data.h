#pragma once

#include <vector>

#include "platform/math/vector.h"

namespace Pelko::LineRenderer3D {

/// What a generator fills. The lists keep their memory from one build to the next.
struct MeshData {
  void Resize(int nVertices, int nIndices) {
    vertices.resize(nVertices);
    normals.resize(nVertices);
    uvs.resize(nVertices);
    triangles.resize(nIndices);
  }

  std::vector<platform::Vector3> vertices;
  std::vector<platform::Vector3> normals;
  std::vector<platform::Vector2> uvs;
  std::vector<int> triangles;  ///< Clockwise when seen from outside.
};

}  // namespace Pelko::LineRenderer3D
