#pragma once

#include <vector>

#include "pelkolib/tube_mesh/path_data.h"
#include "pelkolib/tube_mesh/pipe_mesh_settings.h"
#include "platform/physics/fwd.h"
#include "platform/types/ref.h"

namespace Pelko::LineRenderer3D {

/// Keeps a capsule on each segment of a path, under a child object "Colliders". Spare ones are deactivated and kept.
class CapsuleColliderGenerator {
 public:
  /// Throws unless UpdateData has run on the path.
  void UpdateCollider(platform::Transform& lineTransform, const PathData& pathData,
                      const PipeMeshSettings& meshSettings);
  void DisableCollider();

 private:
  platform::Ref<platform::Transform> colliderContainer;
  std::vector<platform::Ref<platform::CapsuleCollider>> colliders;
};

}  // namespace Pelko::LineRenderer3D
