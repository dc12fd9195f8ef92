#pragma once

#include "pelkolib/tube_mesh/mesh_data.h"
#include "pelkolib/tube_mesh/path_data.h"
#include "pelkolib/tube_mesh/pipe_mesh_settings.h"

// The steps that both generators take. Each writes into lists that already have their size, at a cursor (`tIdx` for
// indices, `vIdx` for vertices) which it advances.
namespace Pelko::LineRenderer3D::detail {

/// How far round its loop vertex `j` is, from 0 to 1.
inline float LoopFraction(int j, int vertexPerLoop) {
  return static_cast<float>(j) / static_cast<float>(vertexPerLoop - 1);
}

/// The unit vector in the xy plane that lies `fraction` of a turn past `offset` radians.
inline platform::Vector3 LoopDirection(float fraction, float offset = 0) {
  const float angle = offset + fraction * platform::pi * 2;
  return {std::cos(angle), std::sin(angle), 0};
}

/// A loop's plane. Turning two axes once is far cheaper than turning each of the loop's directions.
struct LoopAxes {
  explicit LoopAxes(const platform::Quaternion& rot) {
    const glm::mat3 axes = glm::mat3_cast(rot);
    x = axes[0];
    y = axes[1];
  }

  platform::Vector3 Turn(const platform::Vector3& dir) const { return x * dir.x + y * dir.y; }

  platform::Vector3 x;
  platform::Vector3 y;
};

inline float LoopTextureV(float length, const PipeMeshSettings& settings) {
  const float v = length * settings.lengthToUV;
  return platform::Clamp01(v - std::floor(v));
}

inline void AddVertex(MeshData& meshData, int& vIdx, const platform::Vector3& pos, const platform::Vector3& normal,
                      const platform::Vector2& uv) {
  meshData.vertices[vIdx] = pos;
  meshData.normals[vIdx] = normal;
  meshData.uvs[vIdx] = uv;
  ++vIdx;
}

inline void AddTriangle(std::vector<int>& triangles, int& tIdx, int a, int b, int c) {
  int* const corners = &triangles[tIdx];
  tIdx += 3;
  corners[0] = a;
  corners[1] = b;
  corners[2] = c;
}

inline int NextInLoop(int j, int vertexPerLoop) { return j + 1 == vertexPerLoop ? 0 : j + 1; }

/// The face after vertex `j`, between the loops that begin at the vertices `behind` and `ahead`.
inline void AddFace(std::vector<int>& triangles, int& tIdx, int behind, int ahead, int j, int vertexPerLoop) {
  const int next = NextInLoop(j, vertexPerLoop);
  AddTriangle(triangles, tIdx, behind + j, behind + next, ahead + j);
  AddTriangle(triangles, tIdx, behind + next, ahead + next, ahead + j);
}

/// A fan for each cap of AddFlatEndCap.
inline void AddFlatEndCapTriangles(std::vector<int>& triangles, int& tIdx, int nLoopVertices, int vertexPerLoop) {
  const int end = nLoopVertices;
  const int start = end + vertexPerLoop + 1;
  for (int j = 0; j < vertexPerLoop; ++j) {
    AddTriangle(triangles, tIdx, end + vertexPerLoop, end + j, end + NextInLoop(j, vertexPerLoop));
  }
  for (int j = 0; j < vertexPerLoop; ++j) {
    AddTriangle(triangles, tIdx, start + vertexPerLoop, start + NextInLoop(j, vertexPerLoop), start + j);
  }
}

/// The end cap and then the start cap, each a copy of the outermost loop followed by its centre.
template <class DirectionInfo>
void AddFlatEndCap(const PathData& pathData, MeshData& meshData, const PipeMeshSettings& settings,
                   const std::vector<DirectionInfo>& directionLookUp, int nLoopVertices, int& vIdx) {
  const auto addCap = [&](int loopVertex, const platform::Vector3& center, const platform::Vector3& normal) {
    for (const DirectionInfo& info : directionLookUp) {
      const platform::Vector2 uv((info.dir.x + 1) / 2, settings.lengthToUV * (info.dir.y + 1) / 2);
      AddVertex(meshData, vIdx, meshData.vertices[loopVertex++], normal, uv);
    }
    AddVertex(meshData, vIdx, center, normal, {0.5f, settings.lengthToUV * 0.5f});
  };
  addCap(nLoopVertices - settings.vertexPerLoop, pathData.positions.back(), pathData.forwards.back());
  addCap(0, pathData.positions.front(), -pathData.forwards.front());
}

}  // namespace Pelko::LineRenderer3D::detail
