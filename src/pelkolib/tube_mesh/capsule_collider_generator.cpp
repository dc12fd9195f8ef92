/*
 * Matches a pool of capsule colliders to the segments of a path: it reuses those it has, adds the
 * missing ones and switches off the surplus. The container that holds them is created on demand,
 * and again if it has been destroyed.
 */
#include "pelkolib/tube_mesh/capsule_collider_generator.h"

#include "platform/physics/colliders.h"
#include "platform/scene/scene.h"
#include "platform/types/type_builder.h"

namespace Pelko::LineRenderer3D {

using namespace platform;

void CapsuleColliderGenerator::UpdateCollider(Transform& lineTransform, const PathData& pathData,
                                              const PipeMeshSettings& meshSettings) {
  if (!colliderContainer) {
    colliderContainer = Scene::Create("Colliders", lineTransform).GetTransform();
    colliders.clear();  // Any earlier ones died with their container.
  }
  // Undoes an earlier DisableCollider, which switches off the container alone.
  colliderContainer->GetObject().SetActive(true);

  std::size_t i = 0;
  // Comparing i + 1 avoids the unsigned wrap of size() - 1 on an empty path. Four points give
  // three capsules; one point or none gives no capsule.
  for (; i + 1 < pathData.positions.size(); ++i) {
    if (i == colliders.size()) {
      colliders.emplace_back(Scene::Create("New Object", colliderContainer).Add<CapsuleCollider>());
    }
    CapsuleCollider& capsule = *colliders[i];
    capsule.SetRadius(meshSettings.radius);
    capsule.SetHeight(pathData.lengths.at(i) + meshSettings.radius);
    capsule.SetLongAxis(CapsuleAxis::Z);
    capsule.GetObject().SetActive(true);

    const Vector3& from = pathData.positions[i];
    const Vector3& to = pathData.positions[i + 1];
    // A segment from (0, 0, 0) to (0, 0, 4) is centred on (0, 0, 2). LookRotation points z along
    // the segment, which is why the long axis is set to Z above.
    capsule.GetTransform().SetLocalPosition((from + to) * 0.5f);
    capsule.GetTransform().SetLocalRotation(LookRotation(to - from));
  }
  // Here i equals the number of segments: when a path shrinks from 5 segments to 3, capsules 3 and
  // 4 are switched off.
  for (; i < colliders.size(); ++i) colliders[i]->GetObject().SetActive(false);
}

void CapsuleColliderGenerator::DisableCollider() {
  if (colliderContainer) colliderContainer->GetObject().SetActive(false);
}

}  // namespace Pelko::LineRenderer3D
