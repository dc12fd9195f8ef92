/*
 * Carries out the parts of an entity handle that need no template, keeping no state beyond the
 * handle's id and world reference. The batch changes and Destroy look up the world through Home
 * and hand it the id, or do nothing when Home gives null. The name is an ordinary component, so
 * SetName and GetName go through the same component calls as other data.
 */
#include "ecs/entity.h"

#include <fmt/core.h>

#include "ecs/world.h"

namespace Pelko::Ecs {

using PelkoEcsEngineIntegration::DebugNameComp;

std::string Entity::ToString() const {
  // Comes first because the component calls below throw on a handle that never had a world.
  // Without one, id -1,-1 prints "Entity.Null" and a default handle, 0,0, prints "Entity -
  // Undefined".
  if (world.Id().slot == 0) return IsNull() ? "Entity.Null" : "Entity - Undefined";
  // A dead handle has no components, so it prints as, say, "Entity 3,1"; ThrowUnreadable relies on
  // this to build its message.
  const bool named = ComponentId<DebugNameComp>::id >= 0 && HasComponent<DebugNameComp>();
  return fmt::format("{} {},{}", named ? GetName() : "Entity", id.idx, id.generationId);
}

void Entity::AddComponents(std::span<const std::any> componentValues) const {
  if (World* home = Home()) home->AddComponents(id, componentValues);
}

void Entity::RemoveComponents(std::span<const Type> componentTypes) const {
  if (World* home = Home()) home->RemoveComponents(id, componentTypes);
}

void Entity::AddTags(std::span<const Type> tagTypes) const {
  if (World* home = Home()) home->AddTags(id, tagTypes);
}

void Entity::RemoveTags(std::span<const Type> tagTypes) const {
  if (World* home = Home()) home->RemoveTags(id, tagTypes);
}

void Entity::AddTagAndComponents(std::span<const std::any> componentValues, std::span<const int> componentIds,
                                 std::span<const int> tagIds) const {
  if (World* home = Home()) home->AddComponentsAndTags(id, componentValues, componentIds, tagIds);
}

void Entity::AddTagAndComponents(std::span<const std::any> componentValues, std::span<const Type> tagTypes) const {
  AddTagAndComponents(componentValues, ComponentIdsOf(componentValues), TagIdsOf(tagTypes));
}

void Entity::Destroy() const {
  if (World* home = Home()) home->DestroyEntity(id);
}

Archetype* Entity::GetArchetype() const { return Home() ? Home()->GetArchetype(id) : nullptr; }

void Entity::SetName(std::string name) const { AddComponent(DebugNameComp{.name = std::move(name)}); }

std::string Entity::GetName() const {
  return HasComponent<DebugNameComp>() ? GetComponent<DebugNameComp>().name : "NoName";
}

void Entity::ThrowUnreadable() const { throw std::logic_error(ToString() + " belongs to no living world"); }

}  // namespace Pelko::Ecs
