#include "ecs_engine_integration/scene_entities/level_loading_system.h"

#include "ecs_engine_integration/scene_entities/game_object_entity.h"
#include "platform/scene/scene.h"

namespace Pelko::PelkoEcsEngineIntegration {

void LevelLoadingSystem::Awake() {
  const auto views = platform::Scene::FindAll<GameObjectEntity>();
  // Every view gets its entity first, so that authored links resolve in any order.
  for (const auto view : views) view->entity = world->NewEntity();
  for (const auto view : views) view->SetupEntity(*world, view->entity);
}

}  // namespace Pelko::PelkoEcsEngineIntegration
