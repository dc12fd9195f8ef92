/*
 * Keeps idle views for reuse, in one pool per template. GetPool finds or makes the pool, GetView
 * hands out an idle view or a new clone and marks the pool as its owner, and ReleaseView checks
 * that mark before it deactivates the view and stores it.
 */
#include "ecs_engine_integration/scene_entities/pool_manager.h"

#include <algorithm>

#include "platform/scene/scene.h"
#include "platform/types/type_builder.h"

namespace Pelko::PelkoEcsEngineIntegration {

using namespace platform;

GameObjectEntityPool::GameObjectEntityPool(const SceneObject& prefab) : prefab(Scene::Clone(prefab)) {
  // Views are cloned from this inactive copy, so a new one stays idle until the caller activates
  // it, just like a reused one.
  this->prefab->SetActive(false);
  availableViews.reserve(32);
}

GameObjectEntity& GameObjectEntityPool::GetView() {
  Ref<GameObjectEntity> view;
  // An idle view may have been destroyed behind the pool's back, or be about to be.
  while ((!view || Scene::Doomed(*view)) && !availableViews.empty()) {
    view = availableViews.back();
    availableViews.pop_back();
  }
  if (!view || Scene::Doomed(*view)) view = Scene::Clone(*prefab, container).Get<GameObjectEntity>();
  view->owner = *this;
  return *view;
}

void GameObjectEntityPool::ReleaseView(GameObjectEntity& view) {
  // Nothing changes until all three checks have passed; if several fail, the last one gives the
  // message.
  const char* fault = nullptr;
  if (view.owner.Get() != this) fault = "it belongs to another pool, or to none";
  if (std::ranges::find(availableViews, Ref(view)) != availableViews.end()) fault = "it was released already";
  if (view.entity.IsAlive()) fault = "its entity is alive";
  if (fault) throw std::logic_error("a pool cannot take back the view " + view.GetObject().name + ": " + fault);

  view.GetObject().SetActive(false);
  availableViews.emplace_back(view);
}

GameObjectEntityPool& PoolManager::GetPool(const SceneObject& prefab) {
  // A pool is built, and the template cloned, only for an id that is new to the map.
  return Instance()->poolMap.try_emplace(prefab.InstanceId(), prefab).first->second;
}

}  // namespace Pelko::PelkoEcsEngineIntegration
