/*
 * Fills the type registry in one pass: the layer below comes first, then the entity view and its
 * debugging companion, then the authoring behaviours by topic. Some types are registered under a
 * name given as a string, the others without one.
 */
#include "ecs_engine_integration/register_types.h"

#include "ecs_engine_integration/transform/debug_entity_mono.h"
#include "ecs_engine_integration/type_lists.h"
#include "pelkolib/register_types.h"
#include "platform/types/type_builder.h"

namespace Pelko::PelkoEcsEngineIntegration {

void RegisterTypes() {
  using namespace CameraSystems;
  using namespace DestroySystems;
  using platform::Types::Register;
  using platform::Types::RegisterAs;

  PelkoLib::RegisterTypes();

  Register<GameObjectEntity, EcsEngineDebug::DebugEntityMono>();
  // This is an alias of BasicRigidBodySerialized<3, RigidbodyComp>, so the type itself does not
  // carry the short name; the string supplies it.
  RegisterAs<RigidBodySerialized>("RigidBodySerialized");
  RegisterAs<Rigidbody2DSerialized>("Rigidbody2DSerialized");
  RegisterAs<TriggerSerialized>("TriggerSerialized");
  RegisterAs<TriggerSerialized2D>("TriggerSerialized2D");
  RegisterAs<CollisionListenerSerialized>("CollisionListenerSerialized");
  RegisterAs<CollisionListenerSerialized2D>("CollisionListenerSerialized2D");
  // A new authoring behaviour has to be added to a list here by hand.
  Register<InputListenerSerialized, JoystickSerialized, JoystickListenerSerialized, ButtonSerialized, TextSerialized>();
  Register<DestroyLaterSerialized, DestroyOutOfScreenSerialized, DestroyTogetherSerialized>();
  Register<AnimatorSerialized, LineRendererSerialized, NavAgentSerialized, ParticleSerialized, RagdollSerialized>();
  Register<CameraSerialized, FollowerCameraSerialized, CamTargetFollowSerialized, CamTargetFollowLookSerialized,
           CamTargetLookSerialized, CamTargetSeeSerialized>();
}

}  // namespace Pelko::PelkoEcsEngineIntegration
