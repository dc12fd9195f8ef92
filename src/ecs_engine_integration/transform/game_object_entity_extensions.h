#pragma once

#include <vector>

#include "ecs_engine_integration/scene_entities/game_object_entity.h"

namespace Pelko::PelkoEcsEngineIntegration {

inline Ecs::Entity BindToEntity(platform::SceneObject& gameObject, Ecs::World& world) {
  return GameObjectEntity::BindGameObjectToEntity(world, gameObject);
}

/// Ends the entity and keeps its scene object.
void Unbind(Ecs::Entity entity);

/// The same, and the object and its active children lose their SerializedComponent behaviours.
void UnbindWithDependencies(Ecs::Entity entity);

/// Moves the entity to an object that is no view yet. The old object stays.
void Rebind(Ecs::Entity entity, platform::SceneObject& gameObject);

/// The entities of views, or of the views beside other behaviours.
template <class Behaviour>
std::vector<Ecs::Entity> PelToEntities(const std::vector<platform::Ref<Behaviour>>& gameObjectEntities) {
  std::vector<Ecs::Entity> entities;
  entities.reserve(gameObjectEntities.size());
  for (const auto& behaviour : gameObjectEntities) {
    entities.push_back(behaviour->GetObject().template Get<GameObjectEntity>()->entity);
  }
  return entities;
}

}  // namespace Pelko::PelkoEcsEngineIntegration
