/*
 * Copies a mesh's triangles into a flat list of corners when the mesh is set, and gives the
 * physics a scaled copy of that list on request.
 */
#include "platform/physics/mesh_collider.h"

#include <stdexcept>

#include "platform/render/mesh.h"
#include "platform/types/type_builder.h"

namespace platform {
namespace {

std::vector<Vector3> TriangleCorners(const Mesh& mesh) {
  std::vector<Vector3> corners;
  // Leftover indices that make no whole triangle are dropped: of 8, the first 8 / 3 * 3 = 6 are
  // read.
  for (const int index : mesh.Triangles().first(mesh.Triangles().size() / 3 * 3)) {
    if (index < 0 || index >= std::ssize(mesh.Vertices())) {
      throw std::out_of_range("a collider's mesh has no vertex " + std::to_string(index));
    }
    corners.push_back(mesh.Vertices()[index]);
  }
  return corners;
}

}  // namespace

void MeshCollider::Describe(TypeBuilder<MeshCollider>& type) {
  type.Base<Collider>().Property("mesh", &MeshCollider::GetMesh, &MeshCollider::SetMesh);
}

void MeshCollider::SetMesh(std::shared_ptr<Mesh> value) {
  // The corners are built before either member changes, so a bad index throws and leaves the
  // collider as it was.
  Change(corners, value ? TriangleCorners(*value) : std::vector<Vector3>());
  mesh = std::move(value);
}

std::optional<Volume> MeshCollider::ScaledVolume(const Vector3& scale) const {
  if (corners.empty()) return {};
  scaledCorners = corners;
  for (Vector3& corner : scaledCorners) corner *= scale;
  // The volume points into scaledCorners, so it holds good until the next call.
  return Volume{.triangles = scaledCorners};
}

}  // namespace platform
