#pragma once

#include <vector>

#include "platform/scene/scene_object.h"

namespace PelkoLib::DataStructures {

/// Inactive copies of one template, handed out last in, first out; an empty pool makes another. The copies belong to
/// the scene, so taking one that has been destroyed throws.
class GameObjectPool {
 public:
  GameObjectPool(platform::Ref<platform::SceneObject> prefab, int nInstance, int nCapacity);

  /// Adds `nInstance` copies, leaves at least one in the pool, and activates the top one once so that its creation
  /// callbacks have run. The template is active afterwards.
  void Warm(int nInstance);

  platform::SceneObject& GetGameObject();
  /// A pooled copy is placed before it is activated.
  platform::SceneObject& GetGameObject(const platform::Vector3& pos, const platform::Quaternion& rot);
  platform::Transform& GetTransform(const platform::Vector3& pos, const platform::Quaternion& rot);
  platform::SceneObject& GetGameObjectInActive();

  /// Takes any object, even one that it already holds.
  void ReleaseGameObject(platform::SceneObject& view);

 private:
  platform::SceneObject& PopOrClone();

  platform::Ref<platform::SceneObject> prefab;
  std::vector<platform::Ref<platform::SceneObject>> pooledObjects;
};

}  // namespace PelkoLib::DataStructures
