/*
 * Both completions drop the entity's tweens before they end it, so DropTweens is still given a
 * live entity.
 */
#include "tween/steps/callback_steps.h"

#include "ecs_engine_integration/transform/game_object_entity_extensions.h"
#include "tween/tween_system.h"

namespace Pelko::Tween {

void DestroyEntityTween::OnComplete(Ecs::Entity entity) {
  DropTweens(entity);
  entity.Destroy();
}

void UnbindEntityTween::OnComplete(Ecs::Entity entity) {
  DropTweens(entity);
  PelkoEcsEngineIntegration::Unbind(entity);
}

}  // namespace Pelko::Tween
