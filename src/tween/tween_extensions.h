#pragma once

#include "tween/tween_factory.h"
#include "tween/tween_system.h"

namespace Pelko::Tween {

/// Opens a chain: `Tween(entity).MoveTo(0.5f, target, Easing::SmoothStop2).Start();`
inline TweenFactory& Tween(Ecs::Entity entity, bool isLocal = false,
                           TimeLine::LoopType loopType = TimeLine::LoopType::None, int loopCount = 0) {
  return TweenFactory::GetTweenFactory(entity, isLocal, loopType, loopCount);
}

/// The same on a new entity bound to the object. End the chain with UnbindEntity to leave the object as it was.
inline TweenFactory& Tween(platform::SceneObject& gameObject, Ecs::World& world, bool isLocal = false) {
  return Tween(PelkoEcsEngineIntegration::GameObjectEntity::BindGameObjectToEntity(world, gameObject), isLocal);
}

/// Plays the entity's timelines as ForceComplete does, when `forceComplete` is set, and removes its TweenComp, even
/// when a callback threw; then throws the first fault. Nothing more happens once a step has ended the entity. The
/// timelines stop at once, also while the removal waits for the end of a pass and when one of their own callbacks
/// removes them: none of their later steps runs.
void TweenRemove(Ecs::Entity entity, bool forceComplete = true);

}  // namespace Pelko::Tween
