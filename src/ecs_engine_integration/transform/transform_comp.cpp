#include "ecs_engine_integration/transform/transform_comp.h"

#include "ecs_engine_integration/scene_entities/pool_manager.h"
#include "platform/scene/scene.h"

namespace Pelko::PelkoEcsEngineIntegration {

void TransformSystem::CustomReset(TransformComp& comp) {
  const platform::Ref<GameObjectEntity> view = std::exchange(comp, {}).gameObjectEntity;
  if (!view) return;
  if (view->owner) {
    view->owner->ReleaseView(*view);
  } else {
    platform::Scene::Destroy(view->GetObject());
  }
}

}  // namespace Pelko::PelkoEcsEngineIntegration
