/*
 * Gathers the component and tag types of this layer into two compile-time lists, so that one
 * include gives a program both. It defines no types of its own: the includes supply the names used
 * as template arguments. The lists hold types and no values, and being inline constexpr they can
 * be included in many source files without clashing definitions.
 */
#pragma once

#include "ecs/type_manager.h"
#include "ecs_engine_integration/camera/camera_comps.h"
#include "ecs_engine_integration/input/joystick.h"
#include "ecs_engine_integration/lifetime/call_later_system.h"
#include "ecs_engine_integration/lifetime/destroy_comps.h"
#include "ecs_engine_integration/physics/collisions.h"
#include "ecs_engine_integration/physics/rigid_bodies.h"
#include "ecs_engine_integration/physics/triggers.h"
#include "ecs_engine_integration/transform/parent_system.h"
#include "ecs_engine_integration/ui/buttons.h"
#include "ecs_engine_integration/ui/text_comp.h"
#include "ecs_engine_integration/wrappers/animator_comp.h"
#include "ecs_engine_integration/wrappers/engine_comps.h"
#include "ecs_engine_integration/wrappers/ragdoll_comp.h"

namespace Pelko::PelkoEcsEngineIntegration {

// This layer's share of the lists that a program hands to TypeManager.

inline constexpr Ecs::TypeList<
    DebugNameComp, ButtonComp, TextComp, CollisionListenerComp, OnCollisionEnterEventComp, OnCollisionExitEventComp,
    CollisionListenerComp2D, OnCollisionEnterEventComp2D, OnCollisionExitEventComp2D, Rigidbody2DComp, RigidbodyComp,
    TriggerComp, TriggerEnteredEventComp, TriggerExitEventComp, TriggerComp2D, TriggerEnteredEventComp2D,
    TriggerExitEventComp2D, ParentComp, ParentTransformComp, InputListenerComp, JoystickListenerComp, JoystickComp,
    DestroySystems::DestroyLaterComp, DestroySystems::DestroyOutOfScreenComp, DestroySystems::DestroyTogetherComp,
    NavAgentComp, ParticleComp, RagdollComp, CallLaterComp, LineRendererComp, SimpleMeshRendererComp, TransformComp,
    AnimatorComp, CameraSystems::CameraComp, CameraSystems::CamTargetFollowLookComp, CameraSystems::CamTargetFollowComp,
    CameraSystems::CamTargetLookComp, CameraSystems::CamTargetSeeComp>
    integrationComponents;

// Tags have a list of their own because they are used through other calls than components, such as
// AddTag, HasTag and RemoveTagAll. The base decides where a type belongs, not its ending:
// ParentNoRotationSyncComp derives from ITag, so it stands here, while ParentComp derives from
// IComponent and stands above.
inline constexpr Ecs::TypeList<ButtonClickedTag, ParentNoRotationSyncComp, CameraSystems::FollowerCamTagComp>
    integrationTags;

}  // namespace Pelko::PelkoEcsEngineIntegration
