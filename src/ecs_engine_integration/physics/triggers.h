/*
 * Turns trigger callbacks into event components that last one frame, with the same templates for
 * 3D and 2D. A behaviour on the scene object appends each reported collider to its enter or exit
 * buffer, directly or through a forwarder on a child, and the entity's component refers to that
 * behaviour. The system's inherited PreUpdate removes the previous events, copies each buffer that
 * is not empty into a new event on the same entity, and clears the buffer.
 */
#pragma once

#include "ecs_engine_integration/authoring/serialized_component.h"
#include "ecs_engine_integration/physics/contact_publisher.h"
#include "platform/physics/contacts.h"

namespace Pelko::PelkoEcsEngineIntegration {

// Each template takes the number of dimensions. The names at the end are the ones to use.

template <int N>
struct BasicTriggerMono final : platform::Behaviour, platform::TriggerListener<N> {
  using Colliders = std::vector<platform::Ref<platform::BasicCollider<N>>>;

  // Publishing clears these buffers but keeps their capacity, so a frame with three reports grows
  // a buffer once and later frames reuse the room.
  BasicTriggerMono() {
    enteredColliders.reserve(2);
    exitedColliders.reserve(2);
  }

  void OnTriggerEnter(platform::Ref<platform::BasicCollider<N>> other) override { enteredColliders.push_back(other); }
  void OnTriggerExit(platform::Ref<platform::BasicCollider<N>> other) override { exitedColliders.push_back(other); }
  Colliders& Entered() { return enteredColliders; }
  Colliders& Exited() { return exitedColliders; }

  Colliders enteredColliders;
  Colliders exitedColliders;
};

/// Passes a child collider's reports on, for as long as there is a `triggerMono`.
template <int N>
struct BasicTriggerChildMono final : platform::Behaviour, platform::TriggerListener<N> {
  void OnTriggerEnter(platform::Ref<platform::BasicCollider<N>> other) override {
    if (triggerMono) triggerMono->OnTriggerEnter(other);
  }
  void OnTriggerExit(platform::Ref<platform::BasicCollider<N>> other) override {
    if (triggerMono) triggerMono->OnTriggerExit(other);
  }

  platform::Ref<BasicTriggerMono<N>> triggerMono;
};

template <int N>
struct BasicTriggerComp : Ecs::IComponent {
  // By reference, because the reset in ContactPublisher empties this very field while it destroys
  // the behaviour.
  auto& Buffer() { return triggerMono; }

  platform::Ref<BasicTriggerMono<N>> triggerMono;
};

/// For one frame: the colliders reported since the frame before, in order, repeats included.
template <int N>
struct BasicTriggerEventComp : Ecs::IComponent {
  using Report = platform::Ref<platform::BasicCollider<N>>;

  // By reference as well: publishing puts a pooled list in here, and the reset takes it out again,
  // leaving an empty vector.
  auto& Reports() { return colliders; }

  std::vector<Report> colliders;
};

template <int N, class Comp>
struct BasicTriggerSerialized final : SerializedComponent<Comp> {
  Comp MakeComponent(Ecs::World& world) override;
};

template <class Comp, class Entered, class Exit>
class BasicTriggerSystem final : public ContactPublisher<Comp, Entered, Exit> {
 public:
  // The base depends on the template parameters, so its members are found only through `this->`.
  void TriggerCustomReset(Comp& comp) { this->ResetListener(comp); }
  void TriggerEnteredCustomReset(Entered& comp) { this->ResetEvent(comp); }
  void TriggerExitCustomReset(Exit& comp) { this->ResetEvent(comp); }
  // Empties the buffers too. Events made by a call from outside last only until the next
  // PreUpdate, which removes them.
  void CreateTriggerEvents(Ecs::Entity entity, Comp& triggerComp) { this->Publish(entity, triggerComp); }
};

struct TriggerComp : BasicTriggerComp<3> {};
// Enter and exit need types of their own. As aliases of the shared base they would be one
// component type, and removing one event would remove the other.
struct TriggerEnteredEventComp : BasicTriggerEventComp<3> {};
struct TriggerExitEventComp : BasicTriggerEventComp<3> {};
using TriggerMono = BasicTriggerMono<3>;
using TriggerChildMono = BasicTriggerChildMono<3>;
using TriggerSerialized = BasicTriggerSerialized<3, TriggerComp>;
using TriggerSystem = BasicTriggerSystem<TriggerComp, TriggerEnteredEventComp, TriggerExitEventComp>;

struct TriggerComp2D : BasicTriggerComp<2> {};
struct TriggerEnteredEventComp2D : BasicTriggerEventComp<2> {};
struct TriggerExitEventComp2D : BasicTriggerEventComp<2> {};
using TriggerMono2D = BasicTriggerMono<2>;
using TriggerChildMono2D = BasicTriggerChildMono<2>;
using TriggerSerialized2D = BasicTriggerSerialized<2, TriggerComp2D>;
using TriggerSystem2D = BasicTriggerSystem<TriggerComp2D, TriggerEnteredEventComp2D, TriggerExitEventComp2D>;

}  // namespace Pelko::PelkoEcsEngineIntegration
