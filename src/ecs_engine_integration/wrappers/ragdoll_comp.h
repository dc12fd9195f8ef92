/*
 * Ties a figure to the hidden ragdoll that doubles it: the component holds the transforms of both
 * sides and the ragdoll's rigid bodies, and the serialized form carries the same references until
 * MakeComponent copies them into the component.
 */
#pragma once

#include <vector>

#include "ecs_engine_integration/authoring/serialized_component.h"
#include "platform/physics/rigid_body.h"

namespace Pelko::PelkoEcsEngineIntegration {

/// A hidden double of an animated figure, which takes over its pose and falls. The "Refs" are the figure's.
struct RagdollComp : Ecs::IComponent {
  using Transforms = std::vector<platform::Ref<platform::Transform>>;

  void SyncTransforms() const;

  /// Takes the pose, leaves its parent and appears.
  void Activate() const;
  void Activate(const platform::Vector3& force, platform::ForceMode forceMode) const;
  void Activate(const platform::Vector3& pos, const platform::Vector3& force, platform::ForceMode forceMode) const;

  platform::Ref<platform::SceneObject> ragdollGameObject;
  Transforms ragdollBoneTransforms;
  Transforms ragdollBoneTransformRefs;
  std::vector<platform::Ref<platform::RigidBody>> ragdollRigidbodies;
  Transforms ragdollRigidbodyRefs;
};

struct RagdollSerialized final : SerializedComponent<RagdollComp> {
  static void Describe(platform::TypeBuilder<RagdollSerialized>& type);

  RagdollComp MakeComponent(Ecs::World&) override {
    // Filled by position in the order of RagdollComp's fields, with the leading braces for its
    // base. The two bone lists share a type and are declared the other way round in
    // RagdollSerialized, so swapping them here would still compile and would exchange the
    // ragdoll's bones with the figure's.
    return {{},
            ragdollGameObject,
            ragdollBoneTransforms,
            ragdollBoneTransformRefs,
            ragdollRigidbodies,
            ragdollRigidbodyRefs};
  }

  platform::Ref<platform::SceneObject> originalGameObject;
  int ragdollLayer = -1;
  platform::Ref<platform::SceneObject> ragdollGameObject;
  RagdollComp::Transforms ragdollBoneTransformRefs;
  RagdollComp::Transforms ragdollBoneTransforms;
  std::vector<platform::Ref<platform::RigidBody>> ragdollRigidbodies;
  RagdollComp::Transforms ragdollRigidbodyRefs;
  float headRadiusScale = 1;
};

}  // namespace Pelko::PelkoEcsEngineIntegration
