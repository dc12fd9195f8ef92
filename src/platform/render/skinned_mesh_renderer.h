#pragma once

#include <array>
#include <memory>
#include <vector>

#include "platform/render/mesh.h"
#include "platform/render/renderer.h"

namespace platform {

class SkinnedMesh final : public Mesh {
 public:
  struct Influence {
    int bone = 0;
    float weight = 0;
  };

  std::vector<std::array<Influence, 4>> influences;  ///< For each vertex; the weights add up to 1.
  std::vector<Matrix4> bindPoses;                    ///< For each bone: from the mesh's space to the bone's, at rest.
};

/// Shows a mesh whose vertices follow bones. Without bones the mesh follows the renderer's own object.
class SkinnedMeshRenderer final : public Renderer {
 public:
  static void Describe(TypeBuilder<SkinnedMeshRenderer>& type);

  /// Fills `result` with the present pose, relative to the object's position and rotation: its scale is baked in.
  /// Throws when the mesh, a bone, a bind pose or a vertex's influences are missing.
  void BakeMesh(Mesh& result) const;

  Geometry GetGeometry(const View& view) override;

  std::shared_ptr<SkinnedMesh> sharedMesh;
  std::vector<Ref<Transform>> bones;

 private:
  Matrix4 UnscaledPose() const;

  Mesh posed;
};

}  // namespace platform
