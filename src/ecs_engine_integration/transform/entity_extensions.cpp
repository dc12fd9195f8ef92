/*
 * Leads from an entity to its scene object and lists what the entity carries. The listings start
 * at ArchetypeOf, which throws when there is no archetype; values are read from its component
 * pools, tags from its bit set, and the name lists are tidied before they are returned.
 */
#include "ecs_engine_integration/transform/entity_extensions.h"

#include "platform/scene/rect_transform.h"

namespace Pelko::PelkoEcsEngineIntegration {

using namespace platform;
using namespace Ecs;

namespace {

Archetype& ArchetypeOf(Entity entity) {
  Archetype* archetype = entity.GetArchetype();
  if (!archetype) throw std::logic_error(entity.ToString() + " is dead or has never carried anything");
  return *archetype;
}

// Expects a separator after each name: "A,B," becomes "A,B". The early return matters, since
// pop_back on an empty string is undefined.
std::string WithoutLastComma(std::string names, const char* whenEmpty) {
  if (names.empty()) return whenEmpty;
  names.pop_back();
  return names;
}

}  // namespace

// A cast to a reference throws std::bad_cast when the object has a plain transform.
RectTransform& GetRectTransform(Entity entity) { return dynamic_cast<RectTransform&>(GetTransform(entity)); }

Ref<SceneObject> GetGameObject(Entity entity) {
  const Ref<Transform> transform = entity.GetComponent<TransformComp>().transform;
  return transform ? &transform->GetObject() : nullptr;
}

std::vector<std::any> GetComponents(Entity entity) {
  const Archetype& archetype = ArchetypeOf(entity);
  // One row number serves all the pools of the archetype.
  const int row = archetype.entities.IndexOf(entity);
  std::vector<std::any> values;
  for (const auto& pool : archetype.componentPools) values.push_back(pool->Get(row));
  return values;
}

std::vector<Type> GetTags(Entity entity) {
  std::vector<Type> types;
  for (const int id : ArchetypeOf(entity).tagBitSet.Iterate()) types.push_back(TagIdManager::GetTagType(id));
  return types;
}

std::string GetComponentNames(Entity entity) {
  return WithoutLastComma(ComponentIdManager::GetComponentNames(ArchetypeOf(entity).componentIds), "HasNoComponent");
}

std::string GetTagNames(Entity entity) {
  return WithoutLastComma(TagIdManager::GetTagNames(ArchetypeOf(entity).tagBitSet.Iterate()), "HasNoTag");
}

// With an archetype that has neither, this gives "HasNoComponent-HasNoTag".
std::string GetComponentAndTagNames(Entity entity) { return GetComponentNames(entity) + "-" + GetTagNames(entity); }

}  // namespace Pelko::PelkoEcsEngineIntegration
