#include "pelkolib/mesh_tools/quick_mesh.h"

#include <stdexcept>

#include <fmt/core.h>

#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/scene_object.h"
#include "platform/types/type_builder.h"

namespace PelkoLib::QuickMesh {

using namespace platform;

namespace {

template <class T>
void DescribeRoundedShape(TypeBuilder<T>& type) {
  type.Field("xSize", &T::xSize)
      .Field("ySize", &T::ySize)
      .Field("zSize", &T::zSize)
      .Field("roundness", &T::roundness)
      .Field("extraVrtxNumber", &T::extraVrtxNumber);
}

}  // namespace

void PlaneQuickMesh::Describe(TypeBuilder<PlaneQuickMesh>& type) {
  type.Field("xSize", &PlaneQuickMesh::xSize)
      .Field("zSize", &PlaneQuickMesh::zSize)
      .Field("gridNumberX", &PlaneQuickMesh::gridNumberX)
      .Field("gridNumberZ", &PlaneQuickMesh::gridNumberZ);
}

void CurvedPlaneQuickMesh::Describe(TypeBuilder<CurvedPlaneQuickMesh>& type) { DescribeRoundedShape(type); }
void RoundedCubeQuickMesh::Describe(TypeBuilder<RoundedCubeQuickMesh>& type) { DescribeRoundedShape(type); }

void QuickMeshGenerator::OnValidate() {
  const auto mesh = std::make_shared<Mesh>();
  GenerateVertices();
  mesh->SetVertices(std::exchange(vertices, {}));
  mesh->SetNormals(std::exchange(normals, {}));
  mesh->SetUvs(std::exchange(uv, {}));
  mesh->SetTriangles(CreateTriangles());
  GetObject().GetOrAdd<MeshFilter>().sharedMesh = mesh;
  GetObject().GetOrAdd<MeshRenderer>();
}

void QuickMeshGenerator::CheckCount(const char* field, int count, int most) {
  if (count < -most || count > most) throw std::invalid_argument(fmt::format("{} must be within {} of 0", field, most));
}

void QuickMeshGenerator::SetQuad(std::vector<int>& triangles, int v00, int v10, int v01, int v11) {
  triangles.insert(triangles.end(), {v00, v01, v10, v10, v01, v11});
}

}  // namespace PelkoLib::QuickMesh
