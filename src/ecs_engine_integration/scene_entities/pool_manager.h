#pragma once

#include <unordered_map>
#include <vector>

#include "ecs_engine_integration/scene_entities/game_object_entity.h"
#include "pelkolib/core/engine_singleton.h"

namespace Pelko::PelkoEcsEngineIntegration {

/// The idle views of one template. The view released last is handed out first; none is ever destroyed.
class GameObjectEntityPool final : public platform::Object {
 public:
  explicit GameObjectEntityPool(const platform::SceneObject& prefab);

  /// Inactive, and without an entity.
  GameObjectEntity& GetView();
  /// Throws for a view of another pool, one released already, and one whose entity is alive.
  void ReleaseView(GameObjectEntity& view);

  platform::Ref<platform::SceneObject> prefab;  ///< An inactive clone of the template.
  platform::Ref<platform::Transform> container;
  std::vector<platform::Ref<GameObjectEntity>> availableViews;
};

/// A level's pools. It is made on first use and ends with the scene, as the views do.
class PoolManager final : public PelkoLib::Core::EngineSingleton<PoolManager> {
 public:
  static inline const PelkoLib::Core::EngineSingletonAttribute singletonAttribute{
      PelkoLib::Core::EngineSingletonAttribute::Type::CreateOnNewGameObject, true, ""};

  static GameObjectEntityPool& GetPool(const platform::SceneObject& prefab);

  /// By the template's instance id.
  std::unordered_map<int, GameObjectEntityPool> poolMap;
};

}  // namespace Pelko::PelkoEcsEngineIntegration
