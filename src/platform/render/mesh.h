#pragma once

#include <optional>
#include <span>
#include <vector>

#include "platform/math/color.h"
#include "platform/math/geometry.h"
#include "platform/render/gl/handle.h"
#include "platform/types/creatable.h"

namespace platform {

/// Triangles, clockwise when seen from the front. It keeps its memory, so refilling it with no more than it has held
/// allocates nothing. Its lists may be set in any order; a mesh whose lists do not fit together when it is drawn logs
/// an error and is left out.
class Mesh : public Asset {
 public:
  void Clear();

  void SetVertices(std::span<const Vector3> values);
  // Each of these is empty, or has one value for every vertex.
  void SetNormals(std::span<const Vector3> values);
  void SetUvs(std::span<const Vector2> values);
  void SetColors(std::span<const Color> values);

  /// Three indices for each triangle. They replace all others, as a single sub-mesh.
  void SetTriangles(std::span<const int> values);
  /// Further triangles, for the renderer's next material.
  void AddSubMesh(std::span<const int> values);

  /// Gives each vertex the mean normal of its triangles, weighted by area. Throws for an index that names no vertex.
  void RecalculateNormals();

  std::span<const Vector3> Vertices() const { return vertices; }
  std::span<const Vector3> Normals() const { return normals; }
  std::span<const Vector2> Uvs() const { return uvs; }
  std::span<const Color> VertexColors() const { return colors; }

  /// Of all sub-meshes, in order.
  std::span<const int> Triangles() const { return indices; }
  /// Throws for a sub-mesh that it does not have.
  std::span<const int> Triangles(int subMesh) const;
  /// At least 1.
  int SubMeshCount() const { return static_cast<int>(subMeshStarts.size()) + 1; }

  /// Always follows the vertices.
  const Bounds& GetBounds() const;

  /// A hint that it is refilled often.
  void MarkDynamic() { dynamic = true; }
  bool IsDynamic() const { return dynamic; }

  /// Draws one sub-mesh, or all, with the GL program in use, and returns the number of triangles. Attributes 0 to 3
  /// are the position, normal, texture coordinates and colour.
  int Draw(std::optional<int> subMesh = {}) const;

 private:
  template <class T>
  void Assign(std::vector<T>& list, std::span<const T> values);
  bool FitsTogether() const;
  void Upload() const;

  std::vector<Vector3> vertices;
  std::vector<Vector3> normals;
  std::vector<Vector2> uvs;
  std::vector<Color> colors;
  std::vector<int> indices;
  std::vector<std::size_t> subMeshStarts;  // Of all but the first.
  bool dynamic = false;

  mutable std::optional<Bounds> bounds;
  mutable bool uploaded = false;
  mutable bool drawable = false;
  mutable gl::Handle vertexArray{gl::Kind::VertexArray};
  mutable gl::Handle vertexBuffer{gl::Kind::Buffer};
  mutable gl::Handle indexBuffer{gl::Kind::Buffer};
};

}  // namespace platform
