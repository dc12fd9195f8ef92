/*
 * Keeps spare copies of a template on a stack: taking one pops the top or clones the template, and
 * releasing one deactivates it and pushes it back.
 */
#include "pelkolib/core/game_object_pool.h"

#include "platform/scene/scene.h"

namespace PelkoLib::DataStructures {

using namespace platform;

GameObjectPool::GameObjectPool(Ref<SceneObject> prefab, int nInstance, int nCapacity) : prefab(prefab) {
  pooledObjects.reserve(nCapacity);
  Warm(nInstance);
}

void GameObjectPool::Warm(int nInstance) {
  // The template is switched off while it is cloned so that the copies start out inactive.
  prefab->SetActive(false);
  for (int i = 0; i < nInstance; ++i) pooledObjects.emplace_back(Scene::Clone(*prefab));
  // On an empty pool with `nInstance` 0, the Get clones one copy and the Release stores it, so one
  // is left.
  ReleaseGameObject(GetGameObject());
  prefab->SetActive(true);
}

SceneObject& GameObjectPool::GetGameObject() {
  SceneObject& object = PopOrClone();
  object.SetActive(true);
  return object;
}

SceneObject& GameObjectPool::GetGameObject(const Vector3& pos, const Quaternion& rot) {
  SceneObject& object = PopOrClone();
  object.GetTransform().SetPose(pos, rot);
  object.SetActive(true);
  return object;
}

Transform& GameObjectPool::GetTransform(const Vector3& pos, const Quaternion& rot) {
  return GetGameObject(pos, rot).GetTransform();
}

SceneObject& GameObjectPool::GetGameObjectInActive() {
  // A released copy is already inactive, so the template is toggled only for a new clone.
  if (!pooledObjects.empty()) return PopOrClone();
  prefab->SetActive(false);
  SceneObject& copy = Scene::Clone(*prefab);
  prefab->SetActive(true);
  return copy;
}

void GameObjectPool::ReleaseGameObject(SceneObject& view) {
  view.SetActive(false);
  pooledObjects.emplace_back(view);
}

SceneObject& GameObjectPool::PopOrClone() {
  if (pooledObjects.empty()) return Scene::Clone(*prefab);
  // Copied rather than bound by reference, because pop_back destroys the element.
  const Ref<SceneObject> top = pooledObjects.back();
  pooledObjects.pop_back();
  return *top;
}

}  // namespace PelkoLib::DataStructures
