#include "tween/steps/callback_steps.h"

#include "ecs_engine_integration/transform/game_object_entity_extensions.h"

namespace Pelko::Tween {

void UnbindEntityTween::OnComplete(Ecs::Entity entity) { PelkoEcsEngineIntegration::Unbind(entity); }

}  // namespace Pelko::Tween
