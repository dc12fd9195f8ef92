#include "ecs_engine_integration/scene_entities/pool_manager.h"

#include "platform/scene/scene.h"
#include "platform/types/type_builder.h"

namespace Pelko::PelkoEcsEngineIntegration {

using namespace platform;

GameObjectEntityPool::GameObjectEntityPool(const SceneObject& prefab) : prefab(Scene::Clone(prefab)) {
  this->prefab->SetActive(false);
  availableViews.reserve(32);
}

GameObjectEntity& GameObjectEntityPool::GetView() {
  Ref<GameObjectEntity> view;
  while (!view && !availableViews.empty()) {  // An idle view may have been destroyed behind the pool's back.
    view = availableViews.back();
    availableViews.pop_back();
  }
  if (!view) view = Scene::Clone(*prefab, container).Get<GameObjectEntity>();
  view->owner = *this;
  return *view;
}

void GameObjectEntityPool::ReleaseView(GameObjectEntity& view) {
  view.entity = Ecs::Entity::Null;
  view.GetObject().SetActive(false);
  availableViews.emplace_back(view);
}

GameObjectEntityPool& PoolManager::GetPool(const SceneObject& prefab) {
  return Instance()->poolMap.try_emplace(prefab.InstanceId(), prefab).first->second;
}

}  // namespace Pelko::PelkoEcsEngineIntegration
