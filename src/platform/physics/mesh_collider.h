#pragma once

#include <memory>
#include <vector>

#include "platform/physics/collider.h"

namespace platform {

class Mesh;

/// A mesh's surface, with nothing inside. A moving body collides with the surface's convex hull instead.
class MeshCollider final : public Collider {
 public:
  static void Describe(TypeBuilder<MeshCollider>& type);

  const std::shared_ptr<Mesh>& GetMesh() const { return mesh; }
  /// Takes the triangles that the mesh has now; set it again to follow a change.
  void SetMesh(std::shared_ptr<Mesh> value);

 private:
  std::optional<Volume> ScaledVolume(const Vector3& scale) const override;

  std::shared_ptr<Mesh> mesh;
  std::vector<Vector3> corners;
  mutable std::vector<Vector3> scaledCorners;
};

}  // namespace platform
