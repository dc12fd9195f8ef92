#pragma once

#include <any>
#include <string>
#include <vector>

#include "ecs_engine_integration/transform/transform_comp.h"

namespace Pelko::PelkoEcsEngineIntegration {

// From an entity with TransformComp to its scene object. Each throws when what it names does not exist.

inline platform::Transform& GetTransform(Ecs::Entity entity) { return *entity.GetComponent<TransformComp>().transform; }
platform::RectTransform& GetRectTransform(Ecs::Entity entity);
/// Empty when the object no longer exists.
platform::Ref<platform::SceneObject> GetGameObject(Ecs::Entity entity);
/// Empty at the scene's root.
inline platform::Ref<platform::Transform> GetParentTransform(Ecs::Entity entity) {
  return GetTransform(entity).Parent();
}
inline platform::Transform& GetFirstChildTransform(Ecs::Entity entity) { return GetTransform(entity).Child(0); }
inline platform::SceneObject& GetParentGameObject(Ecs::Entity entity) {
  return GetParentTransform(entity)->GetObject();
}
inline platform::SceneObject& GetFirstChildGameObject(Ecs::Entity entity) {
  return GetFirstChildTransform(entity).GetObject();
}

/// An entity's direct children, as they are when a walk over them begins.
class ChildSequence {
 public:
  explicit ChildSequence(Ecs::Entity entity) : entity(entity) {}

  auto begin() { return (children = GetTransform(entity).Children()).begin(); }
  auto end() { return children.end(); }

 private:
  Ecs::Entity entity;
  std::vector<platform::Ref<platform::Transform>> children;
};

inline ChildSequence GetChildren(Ecs::Entity entity) { return ChildSequence(entity); }

// These two would need an editor.
inline void Highlight(Ecs::Entity) {}
inline void SelectFromHierarchy(Ecs::Entity) {}

// Listings for debugging, in the order of the types' ids.
std::vector<std::any> GetComponents(Ecs::Entity entity);
std::vector<Ecs::Type> GetTags(Ecs::Entity entity);
std::string GetComponentNames(Ecs::Entity entity);
std::string GetTagNames(Ecs::Entity entity);
std::string GetComponentAndTagNames(Ecs::Entity entity);

/// Adds it unless the entity has one, and says whether it did.
template <Ecs::ComponentType T>
bool TryAddComponent(Ecs::Entity entity, T component) {
  if (!entity.IsAlive() || entity.HasComponent<T>()) return false;
  entity.AddComponent(std::move(component));
  return true;
}

/// Copies it out if the entity has one, and says whether it did.
template <Ecs::ComponentType T>
bool TryGetComponent(Ecs::Entity entity, T& component) {
  if (!entity.IsAlive() || !entity.HasComponent<T>()) return false;
  component = entity.GetComponent<T>();
  return true;
}

}  // namespace Pelko::PelkoEcsEngineIntegration
