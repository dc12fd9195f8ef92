#pragma once

#include <any>
#include <optional>
#include <vector>

#include "ecs/world.h"
#include "platform/scene/scene_object.h"

namespace Pelko::PelkoEcsEngineIntegration {

class GameObjectEntityPool;

/// Marks a scene object as the view of an entity, and makes entities from templates. An entity is set up from the
/// authoring behaviours of its view's own object: TransformComp, components and tags in one move, and then the actions.
///
/// A spawn that fails throws, and leaves neither an entity nor a clone behind.
class GameObjectEntity final : public platform::Behaviour {
 public:
  /// What a set-up adds; worked out once for each template.
  struct PrefabData {
    std::vector<std::any> componentBuffer;  ///< Scratch space, shared by every set-up from this record.
    std::vector<int> componentIds;
    std::vector<int> tagIds;
  };

  /// On a new, empty scene object.
  static Ecs::Entity CreateEntity(Ecs::World& world);

  // On a clone of a template whose root is a view. An entity that is passed in must be new.
  static Ecs::Entity CreateEntity(Ecs::World& world, const platform::SceneObject& entityPrefab);
  static Ecs::Entity CreateEntity(Ecs::World& world, const platform::SceneObject& entityPrefab,
                                  const platform::Vector3& pos, const platform::Quaternion& rot);
  static void CreateEntity(Ecs::World& world, Ecs::Entity entity, const platform::SceneObject& entityPrefab);
  static Ecs::Entity CreateEntity(Ecs::World& world, Ecs::Entity entity, const platform::SceneObject& entityPrefab,
                                  const platform::Vector3& pos, const platform::Quaternion& rot);

  // On a view from the template's pool, to which it returns when the entity ends. Unposed, it stays where it was.
  static Ecs::Entity CreateEntityPooled(Ecs::World& world, const platform::SceneObject& entityPrefab);
  static Ecs::Entity CreateEntityPooled(Ecs::World& world, const platform::SceneObject& entityPrefab,
                                        const platform::Vector3& pos, const platform::Quaternion& rot);

  /// One entity for each active view of the template's hierarchy. All end together with the first.
  static std::vector<Ecs::Entity> CreateEntitiesRecursive(Ecs::World& world, const platform::SceneObject& entityPrefab);
  static Ecs::Entity CreateEntityRecursive(Ecs::World& world, const platform::SceneObject& entityPrefab);
  /// The pose is set last: the set-ups see the template's own.
  static Ecs::Entity CreateEntityRecursive(Ecs::World& world, const platform::SceneObject& entityPrefab,
                                           const platform::Vector3& pos, const platform::Quaternion& rot);

  /// An entity with TransformComp alone, whatever is authored on the object. Throws for an object that is a view.
  static Ecs::Entity BindGameObjectToEntity(Ecs::World& world, platform::SceneObject& gameObject);

  void SetupEntity(Ecs::World& world, Ecs::Entity e) { SetupEntity(world, e, GetPrefabData(*this)); }

  Ecs::Entity entity;
  platform::Ref<GameObjectEntityPool> owner;  ///< Empty unless a pool handed the view out.

 private:
  static PrefabData& GetPrefabData(GameObjectEntity& prefabGameObjectEntity);
  static PrefabData& GetPrefabData(const platform::SceneObject& entityPrefab);
  static Ecs::Entity SetupSpawned(Ecs::World& world, Ecs::Entity e, platform::SceneObject& spawned, PrefabData& data);

  void FillPrefabData();
  void SetupEntity(Ecs::World& world, Ecs::Entity e, PrefabData& cachedPrefabData);

  std::optional<PrefabData> prefabData;
};

}  // namespace Pelko::PelkoEcsEngineIntegration
