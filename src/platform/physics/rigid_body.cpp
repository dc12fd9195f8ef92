/*
 * Gathers the pushes on a body between steps and tells the physics world about the body's life.
 * Forces and impulses go into two sums that the world's step takes and empties, while position and
 * rotation go straight to the transform. After OnCreate has registered the body, the other
 * callbacks raise flags that the world acts on later.
 */
#include "platform/physics/rigid_body.h"

#include <stdexcept>

#include "platform/physics/physics_world.h"
#include "platform/types/type_builder.h"

namespace platform {

template <int N>
void BasicRigidBody<N>::Describe(TypeBuilder<BasicRigidBody>& type) {
  type.Property("mass", &BasicRigidBody::Mass, &BasicRigidBody::SetMass)
      .Field("useGravity", &BasicRigidBody::useGravity)
      .Field("isKinematic", &BasicRigidBody::isKinematic);
}

template <int N>
Vector<N> BasicRigidBody<N>::Position() const {
  return Vector<N>(GetTransform().Position());
}

template <int N>
void BasicRigidBody<N>::SetPosition(const Vector<N>& position) {
  if constexpr (N == 3) {
    GetTransform().SetPosition(position);
  } else {
    GetTransform().SetPosition({position, GetTransform().Position().z});
  }
}

template <int N>
void BasicRigidBody<N>::SetRotation(const Quaternion& rotation) {
  GetTransform().SetRotation(rotation);
}

template <int N>
void BasicRigidBody<N>::SetMass(float value) {
  // The negation turns away NaN too.
  if (!(value > 0)) throw std::invalid_argument("a body's mass must be more than 0");
  mass = value;
}

template <int N>
void BasicRigidBody<N>::AddForce(const Vector<N>& force, ForceMode mode) {
  Add(force, nullptr, mode);
}

template <int N>
void BasicRigidBody<N>::AddForceAtPosition(const Vector<N>& force, const Vector<N>& worldPoint, ForceMode mode) {
  Add(force, &worldPoint, mode);
}

template <int N>
void BasicRigidBody<N>::Add(const Vector<N>& force, const Vector<N>* worldPoint, ForceMode mode) {
  if (!Running() || isKinematic) return;
  const bool ignoresMass = mode == ForceMode::VelocityChange || mode == ForceMode::Acceleration;
  // Multiplied by the mass at the time of the call: a velocity change of 3 at mass 2 is stored as
  // 6, and a later SetMass does not alter it.
  const Vector3 amount = Widen(force) * (ignoresMass ? mass : 1);
  Load& load = mode == ForceMode::Force || mode == ForceMode::Acceleration ? forces : impulses;
  if (worldPoint) {
    // Kept apart from the central sum because the step must shift the moment of this part alone to
    // the centre of mass.
    load.offCenter += amount;
    load.moment += Cross(Widen(*worldPoint), amount);
  } else {
    load.central += amount;
  }
}

template <int N>
void BasicRigidBody<N>::OnCreate() {
  PhysicsWorld<N>::Get().Add(*this);
}

template <int N>
void BasicRigidBody<N>::OnEnable() {
  PhysicsWorld<N>::Get().NoteBodySwitched();
}

template <int N>
void BasicRigidBody<N>::OnDisable() {
  // Pushes still waiting are dropped, so they do not act when the body runs again.
  forces = impulses = {};
  PhysicsWorld<N>::Get().NoteBodySwitched();
}

template <int N>
void BasicRigidBody<N>::OnDestroy() {
  PhysicsWorld<N>::Get().NoteDestruction();
}

template class BasicRigidBody<2>;
template class BasicRigidBody<3>;

}  // namespace platform
