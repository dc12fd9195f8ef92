#pragma once

#include <vector>

#include "platform/render/mesh.h"
#include "platform/scene/engine.h"

namespace platform {

/// The lists of a mesh while it is being generated.
struct MeshBuilder final : Service {
  /// An empty builder for meshes that are made anew in every frame.
  static MeshBuilder& Scratch() { return Engine::Get<MeshBuilder>(); }

  int VertexCount() const { return static_cast<int>(vertices.size()); }

  /// Left out when it has no area, as at the pole of a sphere.
  void Triangle(int a, int b, int c) {
    if (vertices[a] == vertices[b] || vertices[b] == vertices[c] || vertices[c] == vertices[a]) return;
    triangles.insert(triangles.end(), {a, b, c});
  }

  /// The corners go clockwise.
  void Quad(int a, int b, int c, int d) {
    Triangle(a, b, c);
    Triangle(a, c, d);
  }

  /// Hands everything over and starts afresh, keeping the memory.
  void MoveInto(Mesh& mesh) {
    mesh.SetVertices(vertices);
    mesh.SetNormals(normals);
    mesh.SetUvs(uvs);
    mesh.SetColors(colors);
    mesh.SetTriangles(triangles);
    vertices.clear();
    normals.clear();
    uvs.clear();
    colors.clear();
    triangles.clear();
  }

  std::vector<Vector3> vertices;
  std::vector<Vector3> normals;
  std::vector<Vector2> uvs;
  std::vector<Color> colors;
  std::vector<int> triangles;
};

}  // namespace platform
