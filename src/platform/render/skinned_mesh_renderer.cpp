/*
 * Poses a mesh on the CPU whenever its geometry is asked for. BakeMesh blends the bones' matrices
 * for each vertex and stores the result relative to UnscaledPose, and GetGeometry returns it with
 * that same pose. The two must agree, or the object's scale would be lost or applied twice.
 */
#include "platform/render/skinned_mesh_renderer.h"

#include <stdexcept>

#include "platform/scene/scene_object.h"
#include "platform/types/type_builder.h"

namespace platform {

void SkinnedMeshRenderer::Describe(TypeBuilder<SkinnedMeshRenderer>& type) {
  type.Base<Renderer>().Field("mesh", &SkinnedMeshRenderer::sharedMesh).Field("bones", &SkinnedMeshRenderer::bones);
}

void SkinnedMeshRenderer::BakeMesh(Mesh& result) const {
  if (!sharedMesh) throw std::logic_error("there is no skinned mesh to bake");
  const SkinnedMesh& skin = *sharedMesh;

  const auto toWorld = [&](std::size_t vertex) {
    if (bones.empty()) return GetTransform().LocalToWorld();
    Matrix4 blend(0);
    for (const auto& [bone, weight] : skin.influences.at(vertex)) {
      // The bind pose acts first, from mesh to resting bone, and then the bone's present matrix.
      // An influence of zero weight is skipped, so its bone index need not be valid.
      if (weight != 0) blend += bones.at(bone)->LocalToWorld() * skin.bindPoses.at(bone) * weight;
    }
    return blend;
  };

  const Matrix4 fromWorld = Inverse(UnscaledPose());
  std::vector<Vector3> vertices(skin.Vertices().begin(), skin.Vertices().end());
  std::vector<Vector3> normals(skin.Normals().begin(), skin.Normals().end());
  for (std::size_t i = 0; i < vertices.size(); ++i) {
    const Matrix4 matrix = fromWorld * toWorld(i);
    vertices[i] = MultiplyPoint(matrix, vertices[i]);
    if (i < normals.size()) normals[i] = Normalized(NormalMatrix(matrix) * normals[i]);
  }

  result = skin;
  result.SetVertices(vertices);
  result.SetNormals(normals);
}

Renderer::Geometry SkinnedMeshRenderer::GetGeometry(const View&) {
  if (!sharedMesh) return {};
  BakeMesh(posed);
  // The mesh is a member that the next call overwrites.
  return {&posed, UnscaledPose()};
}

Matrix4 SkinnedMeshRenderer::UnscaledPose() const {
  return Trs(GetTransform().Position(), GetTransform().Rotation(), Vector3(1));
}

}  // namespace platform
