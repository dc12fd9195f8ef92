#include "pelkolib/mesh_tools/quick_mesh.h"

// The mesh is a sharp box, each face a grid of n by n quads, whose points are then pulled in to one radius from an
// inner box. The points come as n + 1 rings round the sides from the bottom up, then the top's inner points, then the
// bottom's.
namespace PelkoLib::QuickMesh {

using namespace platform;

namespace {

/// The indices of the points of the top or the bottom.
struct CapGrid {
  int At(int x, int z) const {
    if (z == 0) return border + x;
    if (x == n) return border + n + z;
    if (z == n) return border + 3 * n - x;
    if (x == 0) return border + 4 * n - z;
    return inner + (z - 1) * (n - 1) + (x - 1);
  }

  int n;
  int border;  ///< The first point of the ring around it.
  int inner;   ///< The first of its own points.
};

}  // namespace

void RoundedCubeQuickMesh::GenerateVertices() {
  CheckCount("extraVrtxNumber", extraVrtxNumber, mostExtraRows);
  const int n = SegmentsPerEdge();
  const float step = roundness / (extraVrtxNumber + 1);
  // Grid lines crowd into the rounded bands; a face's flat middle is a single quad.
  const auto along = [&](int line, float size) { return line <= n / 2 ? line * step : size - (n - line) * step; };
  const auto add = [&](int x, int y, int z) { SetVertex(along(x, xSize), along(y, ySize), along(z, zSize)); };

  for (int y = 0; y <= n; ++y) {
    for (int x = 0; x < n; ++x) add(x, y, 0);
    for (int z = 0; z < n; ++z) add(n, y, z);
    for (int x = n; x > 0; --x) add(x, y, n);
    for (int z = n; z > 0; --z) add(0, y, z);
  }
  for (const int y : {n, 0}) {
    for (int z = 1; z < n; ++z) {
      for (int x = 1; x < n; ++x) add(x, y, z);
    }
  }
}

void RoundedCubeQuickMesh::SetVertex(float x, float y, float z) {
  const auto inset = [&](float value, float size) { return Clamp(value, roundness, size - roundness); };
  const Vector3 inner(inset(x, xSize), inset(y, ySize), inset(z, zSize));
  const Vector3 normal = Normalized(Vector3(x, y, z) - inner);
  vertices.push_back(inner + normal * roundness - Vector3(xSize, ySize, zSize) / 2.0f);
  normals.push_back(normal);
}

std::vector<int> RoundedCubeQuickMesh::CreateTriangles() const {
  const int n = SegmentsPerEdge();
  const int ring = 4 * n;
  std::vector<int> triangles;
  for (int y = 0; y < n; ++y) {
    for (int p = 0; p < ring; ++p) {
      const int here = y * ring + p;
      const int next = y * ring + (p + 1) % ring;
      SetQuad(triangles, here, next, here + ring, next + ring);
    }
  }
  CreateTopFace(triangles, ring);
  CreateBottomFace(triangles, ring);
  return triangles;
}

void RoundedCubeQuickMesh::CreateTopFace(std::vector<int>& triangles, int ring) const {
  const int n = SegmentsPerEdge();
  const CapGrid top{n, n * ring, (n + 1) * ring};
  for (int z = 0; z < n; ++z) {
    for (int x = 0; x < n; ++x) {
      SetQuad(triangles, top.At(x, z), top.At(x + 1, z), top.At(x, z + 1), top.At(x + 1, z + 1));
    }
  }
}

void RoundedCubeQuickMesh::CreateBottomFace(std::vector<int>& triangles, int ring) const {
  const int n = SegmentsPerEdge();
  const CapGrid bottom{n, 0, (n + 1) * ring + (n - 1) * (n - 1)};
  for (int z = 0; z < n; ++z) {
    for (int x = 0; x < n; ++x) {
      SetQuad(triangles, bottom.At(x, z + 1), bottom.At(x + 1, z + 1), bottom.At(x, z), bottom.At(x + 1, z));
    }
  }
}

}  // namespace PelkoLib::QuickMesh
