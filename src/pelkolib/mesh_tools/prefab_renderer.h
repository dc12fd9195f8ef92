#pragma once

#include <memory>
#include <vector>

#include "platform/fwd.h"
#include "platform/math/color.h"
#include "platform/math/matrix.h"
#include "platform/types/ref.h"

namespace platform {
class Material;
class Mesh;
class Renderer;
}  // namespace platform

namespace PelkoLib::Utils {

/// Draws a template without making scene objects, as it was when it was handed over. A draw's pose stands in for the
/// root's position and rotation, and multiplies its scale. A renderer without a material makes the handing over throw.
class PrefabRenderer {
 public:
  explicit PrefabRenderer(platform::Ref<platform::SceneObject> prefab);

  /// The same template again is not looked at anew.
  void UpdatePrefab(platform::Ref<platform::SceneObject> prefab);

  /// For this frame.
  void DrawMesh(const platform::Vector3& pos, const platform::Quaternion& rot, const platform::Vector3& scale,
                int layer) const;

  /// At once. A mesh is drawn whole for each of its sub-meshes.
  void DrawMeshNow(const platform::Vector3& pos, const platform::Quaternion& rot, const platform::Vector3& scale) const;
  /// The same with `material`, which takes on each part's main texture and colour in turn.
  void DrawMeshNow(const platform::Vector3& pos, const platform::Quaternion& rot, const platform::Vector3& scale,
                   platform::Material& material) const;

  /// At nine tenths of the size.
  void DrawGizmos(const platform::Vector3& pos, const platform::Quaternion& rot, const platform::Vector3& scale,
                  const platform::Color& color);

  /// Of the draws, only DrawGizmos notices when this is replaced.
  platform::Ref<platform::SceneObject> prefab;

 private:
  void UpdateCache();
  void AddEntries(const std::shared_ptr<const platform::Mesh>& mesh, const platform::Renderer& renderer,
                  const platform::Matrix4& matrix);

  // In parallel, with an entry for each sub-mesh.
  std::vector<std::shared_ptr<const platform::Mesh>> meshes;
  std::vector<platform::Matrix4> matrices;
  std::vector<std::shared_ptr<const platform::Material>> materials;
  std::vector<int> subMeshIdx;
  int prefabId = 0;
};

}  // namespace PelkoLib::Utils
