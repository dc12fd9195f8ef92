/*
 * Builds the engine-side listeners when a trigger or collision component is made for an entity.
 * Both kinds put a gathering behaviour on one object and return a component that refers to it.
 * Where no rigid body reports for the colliders, forwarders on the children do so instead.
 */
#include "ecs_engine_integration/physics/collisions.h"
#include "ecs_engine_integration/physics/triggers.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/types/type_builder.h"

namespace Pelko::PelkoEcsEngineIntegration {

using namespace platform;

// The listeners on the object itself end with their components. Those on its children are set up again for each entity
// of a pooled object, which keeps one of each.

template <int N, class Comp>
Comp BasicTriggerSerialized<N, Comp>::MakeComponent(Ecs::World&) {
  SceneObject& object = this->GetObject();
  Comp comp;
  comp.triggerMono = object.Add<BasicTriggerMono<N>>();
  if (object.Get<BasicRigidBody<N>>()) return comp;  // A body hears of all its colliders.

  for (const auto collider : object.GetAllInChildren<BasicCollider<N>>()) {
    SceneObject& child = collider->GetObject();
    // The object itself is left out, because its own listener already hears it and a forwarder
    // would report each contact twice. The trigger flag is read only now, so a collider that
    // becomes a trigger later gets no forwarder from this call.
    if (&child != &object && collider->isTrigger)
      child.GetOrAdd<BasicTriggerChildMono<N>>().triggerMono = comp.triggerMono;
  }
  return comp;
}

template <int N, class Comp>
void BasicCollisionListenerSerialized<N, Comp>::Describe(TypeBuilder<BasicCollisionListenerSerialized>& type) {
  type.template Base<SerializedComponent<Comp>>().Field("rigidBody", &BasicCollisionListenerSerialized::rigidBody);
}

template <int N, class Comp>
Comp BasicCollisionListenerSerialized<N, Comp>::MakeComponent(Ecs::World&) {
  // With a body set, the listener sits on the body's object, which need not be the one that
  // carries this component.
  SceneObject& object = rigidBody ? rigidBody->GetObject() : this->GetObject();
  Comp comp;
  comp.listenerMono = object.Add<BasicCollisionListenerMono<N>>();
  // Only the field decides here, so a body that is not set in it does not stop the forwarders from
  // being added.
  if (rigidBody) return comp;

  for (const auto collider : object.GetAllInChildren<BasicCollider<N>>()) {
    SceneObject& child = collider->GetObject();
    // GetOrAdd keeps a child with several colliders at one forwarder, and points a forwarder left
    // from an earlier entity to the new listener.
    if (&child != &object)
      child.GetOrAdd<BasicCollisionListenerChildMono<N>>().collisionListenerMono = comp.listenerMono;
  }
  return comp;
}

template <int N, class Comp>
void BasicCollisionListenerSerialized<N, Comp>::OnValidate() {
  // Fills an empty field only, so a body chosen by hand is kept.
  if (!rigidBody) rigidBody = this->GetObject().template GetInChildren<BasicRigidBody<N>>();
}

// The template bodies are visible in this file alone, so other files can link only against the
// combinations listed here.
template struct BasicTriggerSerialized<3, TriggerComp>;
template struct BasicTriggerSerialized<2, TriggerComp2D>;
template struct BasicCollisionListenerSerialized<3, CollisionListenerComp>;
template struct BasicCollisionListenerSerialized<2, CollisionListenerComp2D>;

}  // namespace Pelko::PelkoEcsEngineIntegration
