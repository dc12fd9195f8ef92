/*
 * Finds the body behind an authored rigidbody component and drives both physics worlds. PreAwake
 * turns off automatic stepping, Start syncs the transforms, and FixedUpdate then steps 3D before
 * 2D, both by the same fixed delta.
 */
#include "ecs_engine_integration/physics/rigid_bodies.h"

#include "platform/core/log.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigid_body.h"
#include "platform/types/type_builder.h"

namespace Pelko::PelkoEcsEngineIntegration {

using namespace platform;

template <int N>
void BasicRigidbodyComp<N>::Describe(TypeBuilder<BasicRigidbodyComp>& type) {
  type.Field("engineRigidbody", &BasicRigidbodyComp::engineRigidbody);
}

template <int N, class Comp>
void BasicRigidBodySerialized<N, Comp>::OnValidate() {
  auto& body = this->component.engineRigidbody;
  if (!body) body = this->GetObject().template Get<BasicRigidBody<N>>();
  // Logged, not thrown: without a body the component simply keeps an empty reference.
  if (!body) Log::Error("Please attach a rigidbody");
}

// The member definitions are in this source file, so each dimension used elsewhere must be
// instantiated here or it will not link.
template struct BasicRigidbodyComp<3>;
template struct BasicRigidbodyComp<2>;
template struct BasicRigidBodySerialized<3, RigidbodyComp>;
template struct BasicRigidBodySerialized<2, Rigidbody2DComp>;

void PhysicsSystem::PreAwake() {
  Physics::SetAutoStep(false);
  Physics2D::SetAutoStep(false);
}

void PhysicsSystem::Start() { Physics::SyncTransforms(); }

void PhysicsSystem::FixedUpdate() {
  Physics::Step(Ecs::DTime::fixedDeltaTime);
  Physics2D::Step(Ecs::DTime::fixedDeltaTime);
}

}  // namespace Pelko::PelkoEcsEngineIntegration
