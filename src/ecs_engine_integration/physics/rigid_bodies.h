#pragma once

#include "ecs/system.h"
#include "ecs_engine_integration/authoring/serialized_component.h"
#include "platform/physics/fwd.h"

namespace Pelko::PelkoEcsEngineIntegration {

template <int N>
struct BasicRigidbodyComp : Ecs::IComponent {
  static void Describe(platform::TypeBuilder<BasicRigidbodyComp>& type);

  platform::Ref<platform::BasicRigidBody<N>> engineRigidbody;
};

/// Takes the body on its own object, unless the file names one.
template <int N, class Comp>
struct BasicRigidBodySerialized final : SerializedComponent<Comp> {
  void OnValidate() override;
};

struct RigidbodyComp : BasicRigidbodyComp<3> {};
struct Rigidbody2DComp : BasicRigidbodyComp<2> {};
using RigidBodySerialized = BasicRigidBodySerialized<3, RigidbodyComp>;
using Rigidbody2DSerialized = BasicRigidBodySerialized<2, Rigidbody2DComp>;

/// Takes over the stepping of both physics worlds, for good, so that they stand still in the states without it.
class PhysicsSystem final : public Ecs::System {
 public:
  void PreAwake() override;
  void Start() override;
  void FixedUpdate() override;
};

}  // namespace Pelko::PelkoEcsEngineIntegration
