/*
 * Builds the vertices and triangles of a flat grid and of a floor that curves up into a wall. In
 * both, vertices are laid down row by row with x running fastest, and the triangles are worked out
 * from the counts alone, so the two steps must agree on that order.
 */
#include <algorithm>

#include "pelkolib/mesh_tools/quick_mesh.h"

namespace PelkoLib::QuickMesh {

using namespace platform;

void PlaneQuickMesh::GenerateVertices() {
  CheckCount("gridNumberX", gridNumberX, mostGridCells);
  CheckCount("gridNumberZ", gridNumberZ, mostGridCells);
  for (int i = 0; i <= gridNumberZ; ++i) {
    for (int j = 0; j <= gridNumberX; ++j) SetVertex(xSize / gridNumberX * j, 0, zSize / gridNumberZ * i);
  }
}

void PlaneQuickMesh::SetVertex(float x, float y, float z) {
  vertices.emplace_back(x - xSize / 2, y, z - zSize / 2);
  normals.push_back(Axis::up);
  uv.emplace_back(x / xSize, z / zSize);
}

std::vector<int> PlaneQuickMesh::CreateTriangles() const {
  std::vector<int> triangles;
  for (int i = 0; i < gridNumberZ; ++i) {
    for (int j = 0; j < gridNumberX; ++j) {
      // Each row has one vertex more than it has cells: with gridNumberX 3, the cell at i = 1, j =
      // 2 has corners 6, 7, 10 and 11.
      const int v = i * (gridNumberX + 1) + j;
      SetQuad(triangles, v, v + 1, v + gridNumberX + 1, v + gridNumberX + 2);
    }
  }
  return triangles;
}

void CurvedPlaneQuickMesh::GenerateVertices() {
  CheckCount("extraVrtxNumber", extraVrtxNumber, mostExtraRows);
  // Rows lie on a floor and a wall that meet in a sharp corner, and the texture follows that.
  const auto addRow = [&](float y, float z) {
    for (const float u : {0.0f, 1.0f}) {
      SetVertex(u * xSize, y, z);
      uv.emplace_back(u, (z + y) / (zSize + ySize));
    }
  };
  const int steps = extraVrtxNumber + 1;
  addRow(0, 0);
  // Multiplying by the float first keeps `k / steps` from being an integer division. The last row
  // here is the corner itself, so the wall's loop starts at 1.
  for (int k = steps; k >= 0; --k) addRow(0, zSize - roundness * k / steps);
  for (int k = 1; k <= steps; ++k) addRow(roundness * k / steps, zSize);
  addRow(ySize, zSize);
}

// Rounds the sharp corner: `inner` is the nearest point on the profile moved inward by
// `roundness`, and the vertex lies that far from it. With zSize 10 and roundness 2, the corner (x,
// 0, 10) has inner (x, 2, 8) and moves to about (x, 0.59, 9.41) before centring.
void CurvedPlaneQuickMesh::SetVertex(float x, float y, float z) {
  const Vector3 inner(x, std::max(y, roundness), std::min(z, zSize - roundness));
  const Vector3 normal = Normalized(inner - Vector3(x, y, z));
  vertices.push_back(inner - normal * roundness - Vector3(xSize, ySize, zSize) / 2.0f);
  normals.push_back(normal);
}

std::vector<int> CurvedPlaneQuickMesh::CreateTriangles() const {
  std::vector<int> triangles;
  // One less than the rows: an extraVrtxNumber of 1 gives 7 rows and 6 quads.
  const int nQuads = 2 * (extraVrtxNumber + 1) + 2;
  for (int k = 0; k < nQuads; ++k) SetQuad(triangles, 2 * k, 2 * k + 1, 2 * k + 2, 2 * k + 3);
  return triangles;
}

}  // namespace PelkoLib::QuickMesh
