#pragma once

#include <span>
#include <vector>

#include "ecs_engine_integration/scene_entities/game_object_entity.h"
#include "platform/physics/collider.h"

namespace Pelko::PelkoEcsEngineIntegration {

/// The entity of the collider's object or, with `searchParents`, of its nearest ancestor that has one; else Null.
template <int N>
Ecs::Entity PelGetEntity(const platform::BasicCollider<N>& collider, bool searchParents) {
  const platform::SceneObject& object = collider.GetObject();
  const auto view = searchParents ? object.GetInParents<GameObjectEntity>() : object.Get<GameObjectEntity>();
  return view ? view->entity : Ecs::Entity::Null;
}

/// For the first `lenght` of a query's buffer of colliders, in 3D or in 2D.
template <class Colliders>
void PelGetEntitiesNonAlloc(const Colliders& colliders, int lenght, std::span<Ecs::Entity> results,
                            bool searchParents) {
  if (lenght > std::ssize(colliders) || lenght > std::ssize(results)) throw std::out_of_range("a buffer is too short");
  for (int i = 0; i < lenght; ++i) results[i] = PelGetEntity(*colliders[i], searchParents);
}

/// As long as the whole buffer; the entries past `length` are default handles.
template <class Colliders>
std::vector<Ecs::Entity> PelGetEntities(const Colliders& colliders, int length, bool searchParents) {
  std::vector<Ecs::Entity> entities(std::size(colliders));
  PelGetEntitiesNonAlloc(colliders, length, entities, searchParents);
  return entities;
}

}  // namespace Pelko::PelkoEcsEngineIntegration
