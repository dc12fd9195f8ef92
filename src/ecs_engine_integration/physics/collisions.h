/*
 * Carries physics contacts from engine callbacks to components on entities, with the same
 * templates for two and three dimensions. A listener behaviour gathers contacts in two buffers,
 * and forwarders on child colliders feed the same buffers. The system, through ContactPublisher,
 * turns them into enter and exit events. The serialized type sets up the behaviours and links them
 * to the listener component.
 */
#pragma once

#include "ecs_engine_integration/authoring/serialized_component.h"
#include "ecs_engine_integration/physics/contact_publisher.h"
#include "platform/physics/contacts.h"

namespace Pelko::PelkoEcsEngineIntegration {

// Each template takes the number of dimensions. The names at the end are the ones to use.

template <int N>
struct BasicCollisionListenerMono final : platform::Behaviour, platform::ContactListener<N> {
  using Contacts = std::vector<platform::BasicContact<N>>;

  // Room for two contacts of each kind avoids the first allocations during play; the buffers still
  // grow beyond that.
  BasicCollisionListenerMono() {
    onCollisionEnter.reserve(2);
    onCollisionExit.reserve(2);
  }

  // Called by the physics engine and also directly by the child forwarders. It only stores the
  // contact, so nothing reaches the entity until the system publishes.
  void OnContactEnter(const platform::BasicContact<N>& contact) override { onCollisionEnter.push_back(contact); }
  void OnContactExit(const platform::BasicContact<N>& contact) override { onCollisionExit.push_back(contact); }
  // Not const, so that a reader can empty the buffer; this type never does so itself.
  Contacts& Entered() { return onCollisionEnter; }
  Contacts& Exited() { return onCollisionExit; }

  Contacts onCollisionEnter;
  Contacts onCollisionExit;
};

/// Passes a child collider's reports on, for as long as there is a `collisionListenerMono`.
template <int N>
struct BasicCollisionListenerChildMono final : platform::Behaviour, platform::ContactListener<N> {
  void OnContactEnter(const platform::BasicContact<N>& contact) override {
    // The forwarder can outlive the listener, which ends with its component. Reports that arrive
    // in between are dropped.
    if (collisionListenerMono) collisionListenerMono->OnContactEnter(contact);
  }
  void OnContactExit(const platform::BasicContact<N>& contact) override {
    if (collisionListenerMono) collisionListenerMono->OnContactExit(contact);
  }

  platform::Ref<BasicCollisionListenerMono<N>> collisionListenerMono;
};

template <int N>
struct BasicCollisionListenerComp : Ecs::IComponent {
  // Lets generic code reach the listener without knowing the name of the field.
  auto& Buffer() { return listenerMono; }

  platform::Ref<BasicCollisionListenerMono<N>> listenerMono;
};

/// For one frame: the contacts reported since the frame before, in order.
template <int N>
struct BasicCollisionEventComp : Ecs::IComponent {
  using Report = platform::BasicContact<N>;

  // The same for the contacts of an event.
  auto& Reports() { return collisions; }

  std::vector<Report> collisions;
};

// `Comp` needs a `listenerMono` of the same dimension, as the types derived from
// BasicCollisionListenerComp have. The members are defined in contact_authoring.cpp, so a new pair
// of arguments must be instantiated there as well.
template <int N, class Comp>
struct BasicCollisionListenerSerialized final : SerializedComponent<Comp> {
  static void Describe(platform::TypeBuilder<BasicCollisionListenerSerialized>& type);

  Comp MakeComponent(Ecs::World& world) override;
  void OnValidate() override;

  /// A body hears of all its colliders; without one, each child collider gets a forwarder.
  platform::Ref<platform::BasicRigidBody<N>> rigidBody;
};

// Adds only public names over ContactPublisher, which does the work.
template <class Comp, class Enter, class Exit>
class BasicCollisionSystem final : public ContactPublisher<Comp, Enter, Exit> {
 public:
  // The base depends on the template parameters, so its members are found only through `this->`.
  void CollisionListenerCustomReset(Comp& comp) { this->ResetListener(comp); }
  void OnCollisionEnterEventCustomReset(Enter& comp) { this->ResetEvent(comp); }
  void OnCollisionExitCustomReset(Exit& comp) { this->ResetEvent(comp); }
  void CreateEvents(Ecs::Entity entity, Comp& listenerComp) { this->Publish(entity, listenerComp); }
};

// Structs of their own and not aliases: enter and exit events have the same content, and as
// aliases they would be one type that no filter could tell apart.
struct CollisionListenerComp : BasicCollisionListenerComp<3> {};
struct OnCollisionEnterEventComp : BasicCollisionEventComp<3> {};
struct OnCollisionExitEventComp : BasicCollisionEventComp<3> {};
using CollisionListenerMono = BasicCollisionListenerMono<3>;
using CollisionListenerChildMono = BasicCollisionListenerChildMono<3>;
using CollisionListenerSerialized = BasicCollisionListenerSerialized<3, CollisionListenerComp>;
using CollisionSystem =
    BasicCollisionSystem<CollisionListenerComp, OnCollisionEnterEventComp, OnCollisionExitEventComp>;

// Separate from the three-dimensional types for the same reason, so that each system's filters
// match its own components only.
struct CollisionListenerComp2D : BasicCollisionListenerComp<2> {};
struct OnCollisionEnterEventComp2D : BasicCollisionEventComp<2> {};
struct OnCollisionExitEventComp2D : BasicCollisionEventComp<2> {};
using CollisionListenerMono2D = BasicCollisionListenerMono<2>;
using CollisionListenerChildMono2D = BasicCollisionListenerChildMono<2>;
using CollisionListenerSerialized2D = BasicCollisionListenerSerialized<2, CollisionListenerComp2D>;
using CollisionSystem2D =
    BasicCollisionSystem<CollisionListenerComp2D, OnCollisionEnterEventComp2D, OnCollisionExitEventComp2D>;

}  // namespace Pelko::PelkoEcsEngineIntegration
