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

inline void TweenRemove(Ecs::Entity entity, bool forceComplete = true) {
  if (forceComplete) {
    if (!entity.HasComponent<TweenComp>()) return;
    entity.GetComponent<TweenComp>().ForceComplete(entity);
  }
  entity.RemoveComponent<TweenComp>();
}

}  // namespace Pelko::Tween
