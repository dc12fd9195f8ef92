/*
 * Hands a pose over to a separate ragdoll object: SyncTransforms copies it, and Activate then
 * detaches the object and switches it on. The overloads with a force run the plain Activate first,
 * so the force meets bodies that are already posed and active.
 */
#include "ecs_engine_integration/wrappers/ragdoll_comp.h"

#include "pelkolib/core/layer_attribute.h"
#include "platform/types/type_builder.h"

namespace Pelko::PelkoEcsEngineIntegration {

using namespace platform;

void RagdollComp::SyncTransforms() const {
  // The lists are paired by index, and the source list sets the count. With 3 sources and 2
  // targets, at(2) throws after two bones were copied; surplus targets keep their pose. The check
  // also covers the plain index on the next line.
  for (std::size_t i = 0; i < ragdollBoneTransformRefs.size(); ++i) {
    ragdollBoneTransforms.at(i)->SetLocalPosition(ragdollBoneTransformRefs[i]->LocalPosition());
    ragdollBoneTransforms[i]->SetLocalRotation(ragdollBoneTransformRefs[i]->LocalRotation());
  }
  // Here the targets set the count, so it is the list of sources that must be at least as long.
  for (std::size_t i = 0; i < ragdollRigidbodies.size(); ++i) {
    ragdollRigidbodies[i]->SetPosition(ragdollRigidbodyRefs.at(i)->Position());
    ragdollRigidbodies[i]->SetRotation(ragdollRigidbodyRefs[i]->Rotation());
  }
}

void RagdollComp::Activate() const {
  SyncTransforms();
  // An empty parent makes the ragdoll a root object, so it no longer moves or ends with its former
  // parent.
  ragdollGameObject->GetTransform().SetParent({});
  ragdollGameObject->SetActive(true);
}

void RagdollComp::Activate(const Vector3& force, ForceMode forceMode) const {
  Activate();
  // The force is not shared out: each body gets all of it.
  for (const Ref<RigidBody> body : ragdollRigidbodies) body->AddForce(force, forceMode);
}

void RagdollComp::Activate(const Vector3& pos, const Vector3& force, ForceMode forceMode) const {
  Activate();
  // The engine call takes the force before the position, the reverse of this method; both are
  // Vector3, so a swap would compile.
  for (const Ref<RigidBody> body : ragdollRigidbodies) body->AddForceAtPosition(force, pos, forceMode);
}

void RagdollSerialized::Describe(TypeBuilder<RagdollSerialized>& type) {
  type.Base<SerializedComponent<RagdollComp>>()
      .Field("originalGameObject", &RagdollSerialized::originalGameObject)
      .Field("ragdollLayer", &RagdollSerialized::ragdollLayer)
      .Marked<PelkoLib::LayerAttribute>()
      .Field("ragdollGameObject", &RagdollSerialized::ragdollGameObject)
      .Field("ragdollBoneTransformRefs", &RagdollSerialized::ragdollBoneTransformRefs)
      .Field("ragdollBoneTransforms", &RagdollSerialized::ragdollBoneTransforms)
      .Field("ragdollRigidbodies", &RagdollSerialized::ragdollRigidbodies)
      .Field("ragdollRigidbodyRefs", &RagdollSerialized::ragdollRigidbodyRefs)
      .Field("headRadiusScale", &RagdollSerialized::headRadiusScale);
}

}  // namespace Pelko::PelkoEcsEngineIntegration
