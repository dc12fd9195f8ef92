/*
 * Creates entities along with their scene objects, by cloning a template, taking a view from a
 * pool or binding an existing object. A spawn from a template uses a cached record of component
 * and tag ids; SetupEntity fills that record's buffer with fresh values, adds everything in one
 * call and then runs the authored actions. When a set-up throws, SetupSpawned or the recursive
 * variant removes the objects and entities made so far and passes the exception on.
 */
#include "ecs_engine_integration/scene_entities/game_object_entity.h"

#include "ecs_engine_integration/authoring/serialized_component.h"
#include "ecs_engine_integration/lifetime/destroy_comps.h"
#include "ecs_engine_integration/scene_entities/pool_manager.h"
#include "ecs_engine_integration/transform/transform_comp.h"
#include "platform/scene/scene.h"
#include "platform/types/type_builder.h"

namespace Pelko::PelkoEcsEngineIntegration {

using namespace platform;
using namespace Ecs;

Entity GameObjectEntity::CreateEntity(World& world) { return BindGameObjectToEntity(world, Scene::Create()); }

Entity GameObjectEntity::CreateEntity(World& world, const SceneObject& entityPrefab) {
  const Transform& pose = entityPrefab.GetTransform();
  return CreateEntity(world, entityPrefab, pose.LocalPosition(), pose.LocalRotation());
}

Entity GameObjectEntity::CreateEntity(World& world, const SceneObject& entityPrefab, const Vector3& pos,
                                      const Quaternion& rot) {
  // Comes first, so that a template without a view on its root throws before there is an entity or
  // a clone to undo.
  PrefabData& data = GetPrefabData(entityPrefab);
  const Entity entity = world.NewEntity();
  return SetupSpawned(world, entity, Scene::Clone(entityPrefab, pos, rot), data);
}

void GameObjectEntity::CreateEntity(World& world, Entity entity, const SceneObject& entityPrefab) {
  const Transform& pose = entityPrefab.GetTransform();
  CreateEntity(world, entity, entityPrefab, pose.LocalPosition(), pose.LocalRotation());
}

Entity GameObjectEntity::CreateEntity(World& world, Entity entity, const SceneObject& entityPrefab, const Vector3& pos,
                                      const Quaternion& rot) {
  PrefabData& data = GetPrefabData(entityPrefab);
  // If the set-up throws, the entity that was passed in is destroyed too, so the caller must not
  // go on using its handle.
  return SetupSpawned(world, entity, Scene::Clone(entityPrefab, pos, rot), data);
}

Entity GameObjectEntity::CreateEntityPooled(World& world, const SceneObject& entityPrefab) {
  PrefabData& data = GetPrefabData(entityPrefab);
  SceneObject& object = PoolManager::GetPool(entityPrefab).GetView().GetObject();
  object.SetActive(true);
  return SetupSpawned(world, world.NewEntity(), object, data);
}

Entity GameObjectEntity::CreateEntityPooled(World& world, const SceneObject& entityPrefab, const Vector3& pos,
                                            const Quaternion& rot) {
  PrefabData& data = GetPrefabData(entityPrefab);
  SceneObject& object = PoolManager::GetPool(entityPrefab).GetView().GetObject();
  // Posed while still inactive, so that whatever wakes with the object finds it in its new place
  // and not where it was released.
  object.GetTransform().SetPose(pos, rot);
  object.SetActive(true);
  return SetupSpawned(world, world.NewEntity(), object, data);
}

std::vector<Entity> GameObjectEntity::CreateEntitiesRecursive(World& world, const SceneObject& entityPrefab) {
  const auto originals = entityPrefab.GetAllInChildren<GameObjectEntity>();
  if (originals.empty()) throw std::invalid_argument("the template " + entityPrefab.name + " has no GameObjectEntity");

  SceneObject& clone = Scene::Clone(entityPrefab);
  const auto views = clone.GetAllInChildren<GameObjectEntity>();
  std::vector<Entity> entities;
  // Every view gets its entity first, so that authored links resolve in any order.
  for (const Ref<GameObjectEntity> view : views) entities.push_back(view->entity = world.NewEntity());
  try {
    // The loop below pairs views and originals by index. With three originals and only two views,
    // a view could be set up with the ids of a different part of the template.
    if (views.size() != originals.size()) throw std::logic_error("a clone of " + clone.name + " changed its own views");
    // The record is taken from the original, not from the clone, so it is worked out once and
    // serves later spawns as well.
    for (std::size_t i = 0; i < views.size(); ++i)
      views[i]->SetupEntity(world, entities[i], GetPrefabData(*originals[i]));
  } catch (...) {
    // Covers every entity of the clone, whether its set-up was finished, failed or never begun.
    for (const Entity entity : entities) entity.Destroy();
    Scene::DestroyNow(clone);
    throw;
  }

  // There is at least one entity here, since an empty template was refused and the counts match.
  // Of three entities, the second and third get a link to the first; a lone one gets none.
  for (const Entity follower : std::span(entities).subspan(1)) {
    follower.AddComponent(DestroySystems::DestroyTogetherComp{.entity = entities.front()});
  }
  return entities;
}

Entity GameObjectEntity::CreateEntityRecursive(World& world, const SceneObject& entityPrefab) {
  return CreateEntitiesRecursive(world, entityPrefab).front();
}

Entity GameObjectEntity::CreateEntityRecursive(World& world, const SceneObject& entityPrefab, const Vector3& pos,
                                               const Quaternion& rot) {
  const Entity first = CreateEntityRecursive(world, entityPrefab);
  first.GetComponent<TransformComp>().transform->SetPose(pos, rot);
  return first;
}

Entity GameObjectEntity::BindGameObjectToEntity(World& world, SceneObject& gameObject) {
  const Ref<GameObjectEntity> former = gameObject.Get<GameObjectEntity>();
  // A former view that is already about to be destroyed does not count, so the object can be bound
  // again before that view is gone.
  if (former && !Scene::Doomed(*former)) throw std::invalid_argument(gameObject.name + " is a view already");
  GameObjectEntity& view = gameObject.Add<GameObjectEntity>();
  view.entity = world.NewEntity();
  view.entity.AddComponent(TransformComp{.transform = gameObject.GetTransform(), .gameObjectEntity = view});
  return view.entity;
}

GameObjectEntity::PrefabData& GameObjectEntity::GetPrefabData(GameObjectEntity& prefabGameObjectEntity) {
  // The ids are gathered once and kept, so the set of authored behaviours and their `add` flags
  // must not change after the first set-up.
  if (!prefabGameObjectEntity.prefabData) prefabGameObjectEntity.FillPrefabData();
  return *prefabGameObjectEntity.prefabData;
}

GameObjectEntity::PrefabData& GameObjectEntity::GetPrefabData(const SceneObject& entityPrefab) {
  const Ref<GameObjectEntity> view = entityPrefab.Get<GameObjectEntity>();
  if (!view) throw std::invalid_argument("the template " + entityPrefab.name + " has no GameObjectEntity on its root");
  return GetPrefabData(*view);
}

void GameObjectEntity::FillPrefabData() {
  // Built aside and stored last: if gathering throws, `prefabData` stays empty and the next call
  // starts over.
  PrefabData data;
  // The order of ids is a contract with SetupEntity, which writes TransformComp first and then the
  // authored values in the same walk. Two authored components with `add` set give three ids and a
  // buffer of three, where value i belongs to id i.
  data.componentIds.push_back(ComponentId<TransformComp>::Get());
  GetObject().ForEach<SerializedComponent<>>([&](const SerializedComponent<>& authored) {
    if (authored.add) data.componentIds.push_back(authored.GetComponentId());
  });
  GetObject().ForEach<SerializedTag<>>([&](const SerializedTag<>& tag) { data.tagIds.push_back(tag.GetTagId()); });
  data.componentBuffer.resize(data.componentIds.size());
  prefabData = std::move(data);
}

Entity GameObjectEntity::SetupSpawned(World& world, Entity e, SceneObject& spawned, PrefabData& data) {
  try {
    spawned.Get<GameObjectEntity>()->SetupEntity(world, e, data);
  } catch (...) {
    // A pooled view is destroyed here as well, not released; its pool clones another when it runs
    // out.
    Scene::DestroyNow(spawned);
    e.Destroy();
    throw;
  }
  return e;
}

void GameObjectEntity::SetupEntity(World& world, Entity e, PrefabData& cachedPrefabData) {
  // Set before any authored data is requested, so that behaviours which look at this view during
  // the set-up already find its entity.
  entity = e;
  std::vector<std::any>& values = cachedPrefabData.componentBuffer;
  std::size_t filled = 0;
  values.at(filled++) = TransformComp{.transform = GetTransform(), .gameObjectEntity = *this};
  GetObject().ForEach<SerializedComponent<>>([&](SerializedComponent<>& authored) {
    // `at` throws when there are more authored components than the record has room for, instead of
    // writing past the buffer.
    if (authored.add) values.at(filled++) = authored.GetComponentData(world);
  });
  e.AddTagAndComponents(std::span(values).first(filled), cachedPrefabData.componentIds, cachedPrefabData.tagIds);
  // Actions come last because they may rely on the entity's components and tags.
  GetObject().ForEach<SerializedAction>([&](SerializedAction& action) { action.Action(world, e); });
}

}  // namespace Pelko::PelkoEcsEngineIntegration
