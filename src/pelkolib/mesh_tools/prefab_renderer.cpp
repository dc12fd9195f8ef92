#include "pelkolib/mesh_tools/prefab_renderer.h"

#include <algorithm>
#include <stdexcept>

#include "platform/render/gizmos.h"
#include "platform/render/mesh_drawing.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/scene/scene_object.h"

namespace PelkoLib::Utils {

using namespace platform;

namespace {

constexpr float gizmoScale = 0.9f;

}  // namespace

PrefabRenderer::PrefabRenderer(Ref<SceneObject> prefab) : prefab(prefab) { UpdateCache(); }

void PrefabRenderer::UpdatePrefab(Ref<SceneObject> prefab) {
  this->prefab = prefab;
  if (prefab->InstanceId() != prefabId) UpdateCache();
}

void PrefabRenderer::DrawMesh(const Vector3& pos, const Quaternion& rot, const Vector3& scale, int layer) const {
  const Matrix4 pose = Trs(pos, rot, scale);
  for (std::size_t i = 0; i < meshes.size(); ++i) {
    platform::DrawMesh(meshes[i], pose * matrices[i], materials[i], layer, subMeshIdx[i]);
  }
}

void PrefabRenderer::DrawMeshNow(const Vector3& pos, const Quaternion& rot, const Vector3& scale) const {
  const Matrix4 pose = Trs(pos, rot, scale);
  for (std::size_t i = 0; i < meshes.size(); ++i) platform::DrawMeshNow(*meshes[i], pose * matrices[i], *materials[i]);
}

void PrefabRenderer::DrawMeshNow(const Vector3& pos, const Quaternion& rot, const Vector3& scale,
                                 Material& material) const {
  const Matrix4 pose = Trs(pos, rot, scale);
  for (std::size_t i = 0; i < meshes.size(); ++i) {
    material.mainTexture = materials[i]->mainTexture;
    material.color = materials[i]->color;
    platform::DrawMeshNow(*meshes[i], pose * matrices[i], material);
  }
}

void PrefabRenderer::DrawGizmos(const Vector3& pos, const Quaternion& rot, const Vector3& scale, const Color& color) {
  UpdatePrefab(prefab);
  Gizmos::SetColor(color);
  const Matrix4 callersMatrix = Gizmos::Matrix();
  const Matrix4 pose = Trs(pos, rot, scale * gizmoScale);
  for (std::size_t i = 0; i < meshes.size(); ++i) {
    Gizmos::SetMatrix(pose * matrices[i]);
    Gizmos::DrawMesh(meshes[i]);
  }
  Gizmos::SetMatrix(callersMatrix);
}

void PrefabRenderer::UpdateCache() {
  meshes.clear();
  matrices.clear();
  materials.clear();
  subMeshIdx.clear();
  prefabId = prefab->InstanceId();

  const Transform& root = prefab->GetTransform();
  const Matrix4 toRoot = Inverse(Trs(root.LocalPosition(), root.LocalRotation(), Vector3(1)));
  for (const Ref<MeshFilter> filter : prefab->GetAllInChildren<MeshFilter>()) {
    const Ref<MeshRenderer> renderer = filter->GetObject().Get<MeshRenderer>();
    if (!renderer || !filter->sharedMesh) continue;
    AddEntries(filter->sharedMesh, *renderer, toRoot * filter->GetTransform().LocalToWorld());
  }
  for (const Ref<SkinnedMeshRenderer> renderer : prefab->GetAllInChildren<SkinnedMeshRenderer>()) {
    if (!renderer->sharedMesh) continue;
    const auto baked = std::make_shared<Mesh>();
    renderer->BakeMesh(*baked);
    // Baking has applied the object's scale already.
    const Transform& transform = renderer->GetTransform();
    const Matrix4 unscale = Trs({}, {}, 1.0f / transform.LossyScale());
    AddEntries(baked, *renderer, toRoot * transform.LocalToWorld() * unscale);
  }
}

void PrefabRenderer::AddEntries(const std::shared_ptr<const Mesh>& mesh, const Renderer& renderer,
                                const Matrix4& matrix) {
  const std::vector<std::shared_ptr<Material>>& available = renderer.SharedMaterials();
  for (int subMesh = 0; subMesh < mesh->SubMeshCount(); ++subMesh) {
    const std::shared_ptr<Material> material =
        available.empty() ? nullptr : available[std::min<std::size_t>(subMesh, available.size() - 1)];
    if (!material) throw std::invalid_argument("PrefabRenderer: \"" + renderer.GetObject().name + "\" has no material");
    meshes.push_back(mesh);
    matrices.push_back(matrix);
    materials.push_back(material);
    subMeshIdx.push_back(subMesh);
  }
}

}  // namespace PelkoLib::Utils
