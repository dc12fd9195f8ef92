#include "ecs/world.h"

#include "ecs/type_manager.h"
#include "platform/core/log.h"

namespace Pelko::Ecs {
namespace {

constexpr int noValue = -1;

void ApplyTagChange(BitSet& tags, int tagIdOrComplement) {
  if (tagIdOrComplement >= 0) {
    tags.SetBit(tagIdOrComplement);
  } else {
    tags.ClearBit(~tagIdOrComplement);
  }
}

void CheckValues(std::span<const std::any> componentValues, std::span<const int> componentIds) {
  for (std::size_t i = 0; i < componentValues.size(); ++i) {
    if (i >= componentIds.size() ||
        ComponentIdManager::GetComponentType(componentIds[i]) != componentValues[i].type()) {
      throw std::invalid_argument(fmt::format("component value {} does not match its id", i));
    }
  }
}

}  // namespace

std::vector<int> ComponentIdsOf(std::span<const std::any> componentValues) {
  std::vector<int> ids;
  for (const std::any& value : componentValues) ids.push_back(ComponentIdManager::GetComponentId(value.type()));
  return ids;
}

std::vector<int> TagIdsOf(std::span<const Type> tagTypes) {
  std::vector<int> ids;
  for (const Type type : tagTypes) ids.push_back(TagIdManager::GetTagId(type));
  return ids;
}

World::World(int entityCapacity)
    : entityDataList(entityCapacity, entityCapacity / 4),
      delayedComponentOperations(entityCapacity / 2),
      delayedTagOperations(entityCapacity / 2),
      destroyedEntities(entityCapacity / 2),
      changedEntities(entityCapacity / 2),
      queuedValues(static_cast<std::size_t>(ComponentIdManager::NumberOfComponents())) {
  TypeManager::NoteWorldBuilt();
}

World::~World() {
  Retire();
  for (const auto& query : queries) query->archetypes.clear();  // A filter may outlive its world.
  TypeManager::NoteWorldEnded();
}

// Entities

Entity World::NewEntity() {
  int idx = 0;
  const int generationId = entityDataList.Add(idx).generationId;
  return {*this, idx, generationId};
}

void World::DestroyEntity(EntityId entityId) {
  if (!IsEntityAlive(entityId)) return;
  CheckNoHookHandles(entityId);
  if (IsLocked(entityId)) return destroyedEntities.Add({entityId});
  DestroyNow(entityId);
  RethrowHookFailure();
}

void World::DestroyNow(EntityId entityId) {
  handledEntity = entityId;
  if (const EntityData& slot = entityDataList[entityId.idx]; slot.archetype) {
    Archetype& archetype = *slot.archetype;
    const int row = slot.archetypeIdx;
    for (const auto& pool : archetype.componentPools) pool->SwapAndRemove(row);
    RemoveRow(archetype, row);
  }
  if (!disabledComponents.empty()) disabledComponents.erase(entityId.idx);
  entityDataList.Free(entityId.idx);
}

Archetype* World::GetArchetype(EntityId entity) const {
  return IsEntityAlive(entity) ? entityDataList[entity.idx].archetype : nullptr;
}

void World::CheckLeakedEntities() const {
  for (int idx = 0; idx < entityDataList.Count(); ++idx) {
    const EntitySets& sets = entityDataList.SetsOf(idx);
    if (entityDataList[idx].generationId >= 0 && BitSetFactory::Hash(sets.componentBitSet, sets.tagBitSet) == 0) {
      platform::Log::Error("Leaked Entity");
    }
  }
}

void World::ThrowIfHookHandles(EntityId entityId) {
  for (const RunningHook* hook = runningHooks; hook; hook = hook->outer) {
    if (hook->entity != entityId) continue;
    throw std::logic_error(fmt::format("{} was changed from inside the {} hook of its {}",
                                       Entity(*this, entityId.idx, entityId.generationId).ToString(), hook->kind,
                                       ComponentIdManager::GetComponentName(hook->componentId)));
  }
}

void World::ThrowMissingComponent(EntityId entity, int componentId) {
  throw std::logic_error(fmt::format("{} {} {}", Entity(*this, entity.idx, entity.generationId).ToString(),
                                     IsEntityAlive(entity) ? "has no" : "is dead, and with it its",
                                     ComponentIdManager::GetComponentName(componentId)));
}

// Structural changes

IComponentPool& World::QueueAddition(EntityId entityId, int componentId) {
  std::unique_ptr<IComponentPool>& values = queuedValues.at(componentId);
  if (!values) values = ComponentIdManager::GetComponentPoolType(componentId)();
  delayedComponentOperations.Add({entityId, values->NumberOfComponents(), componentId});
  return *values;
}

IComponentPool& World::MoveToGain(EntityId entityId, int componentId) {
  entityDataList.SetsOf(entityId.idx).componentBitSet.SetBit(componentId);
  MoveToOwnSets(entityId);
  return *entityDataList[entityId.idx].archetype->GetComponentPool(componentId);
}

void World::RemoveComponent(EntityId entityId, int componentId) {
  if (!IsEntityAlive(entityId)) return;
  CheckNoHookHandles(entityId);
  if (IsLocked(entityId)) return delayedComponentOperations.Add({entityId, noValue, componentId});
  BitSet& components = entityDataList.SetsOf(entityId.idx).componentBitSet;
  if (!components.IsBitSet(componentId)) return;
  components.ClearBit(componentId);
  MoveToOwnSets(entityId);
  RethrowHookFailure();
}

void World::ChangeTag(EntityId entityId, int tagIdOrComplement) {
  if (!IsEntityAlive(entityId)) return;
  CheckNoHookHandles(entityId);
  if (IsLocked(entityId)) return delayedTagOperations.Add({entityId, tagIdOrComplement});
  BitSet& tags = entityDataList.SetsOf(entityId.idx).tagBitSet;
  const BitSet before = tags;
  ApplyTagChange(tags, tagIdOrComplement);
  if (!tags.IsSame(before)) MoveToOwnSets(entityId);
}

void World::RemoveComponents(EntityId entityId, std::span<const Type> componentTypes) {
  std::vector<int> ids;
  for (const Type type : componentTypes) ids.push_back(ComponentIdManager::GetComponentId(type));
  if (!IsEntityAlive(entityId)) return;
  CheckNoHookHandles(entityId);
  if (IsLocked(entityId)) {
    for (const int id : ids) RemoveComponent(entityId, id);
    return;
  }
  for (const int id : ids) entityDataList.SetsOf(entityId.idx).componentBitSet.ClearBit(id);
  MoveToOwnSets(entityId);
  RethrowHookFailure();
}

void World::RemoveTags(EntityId entityId, std::span<const Type> tagTypes) {
  std::vector<int> removals = TagIdsOf(tagTypes);
  for (int& id : removals) id = ~id;
  AddComponentsAndTags(entityId, {}, {}, removals);
}

void World::AddComponents(EntityId id, std::span<const std::any> componentValues) {
  AddComponentsAndTags(id, componentValues, ComponentIdsOf(componentValues), {});
}

void World::AddTags(EntityId id, std::span<const Type> tagTypes) {
  AddComponentsAndTags(id, {}, {}, TagIdsOf(tagTypes));
}

void World::AddComponentsAndTags(EntityId id, std::span<const std::any> componentValues,
                                 std::span<const int> componentIds, std::span<const int> tagIds) {
  if (!IsEntityAlive(id)) return;
  CheckNoHookHandles(id);
  CheckValues(componentValues, componentIds);
  const EntitySets& sets = entityDataList.SetsOf(id.idx);
  BitSet components = sets.componentBitSet;  // Copies, so that a bad id changes nothing.
  BitSet tags = sets.tagBitSet;
  for (const int componentId : componentIds) components.SetBit(componentId);
  for (const int tagId : tagIds) ApplyTagChange(tags, tagId);

  if (!IsLocked(id)) {
    return MoveAndStore(id, CreateArchetype(components, tags), componentValues, componentIds);
  }
  for (std::size_t i = 0; i < componentIds.size(); ++i) {
    IComponentPool& values = QueueAddition(id, componentIds[i]);
    values.AddComponent();
    if (i < componentValues.size()) values.Set(values.NumberOfComponents() - 1, componentValues[i]);
  }
  for (const int tagId : tagIds) ChangeTag(id, tagId);
}

void World::AddComponents(EntityId id, std::span<const std::any> componentValues, std::span<const int> componentIds,
                          Archetype& archetype) {
  if (!IsEntityAlive(id) || IsLocked(id)) return AddComponentsAndTags(id, componentValues, componentIds, {});
  CheckNoHookHandles(id);
  CheckValues(componentValues, componentIds);
  for (const int componentId : componentIds) {
    if (!archetype.GetComponentPool(componentId)) throw std::invalid_argument("the archetype lacks a listed component");
  }
  MoveAndStore(id, archetype, componentValues, componentIds);
}

void World::MoveAndStore(EntityId id, Archetype& archetype, std::span<const std::any> componentValues,
                         std::span<const int> componentIds) {
  entityDataList.SetsOf(id.idx) = {archetype.componentBitSet, archetype.tagBitSet};
  ChangeArchetype(id, archetype);
  for (std::size_t i = 0; i < componentValues.size(); ++i) {
    const EntityData& slot = entityDataList[id.idx];
    slot.archetype->GetComponentPool(componentIds[i])->SetNewComponent(slot.archetypeIdx, componentValues[i]);
  }
  RethrowHookFailure();
}

// Moves

Archetype& World::CreateArchetype(const BitSet& componentBitSet, const BitSet& tagBitSet) {
  bool isNew = false;
  Archetype& archetype = archetypeMap.GetArchetype(componentBitSet, tagBitSet, isNew);
  if (isNew) UpdateQueries(archetype);
  return archetype;
}

void World::UpdateQueries(Archetype& newArchetype) {
  for (const auto& query : queries) {
    if (query->componentMask.IsCompatible(newArchetype.componentBitSet, newArchetype.tagBitSet)) {
      query->archetypes.push_back(&newArchetype);
    }
  }
}

void World::MoveToOwnSets(EntityId entityId) {
  const EntitySets& sets = entityDataList.SetsOf(entityId.idx);
  ChangeArchetype(entityId, CreateArchetype(sets.componentBitSet, sets.tagBitSet));
}

void World::ChangeArchetype(EntityId entityId, Archetype& newArchetype) {
  Archetype* const oldArchetype = entityDataList[entityId.idx].archetype;
  const int oldRow = entityDataList[entityId.idx].archetypeIdx;
  handledEntity = entityId;
  if (oldArchetype == &newArchetype) return;

  // Both lists of ids ascend, so one walk tells the components that are new, kept and dropped.
  auto newId = newArchetype.componentIds.begin();
  const auto newEnd = newArchetype.componentIds.end();
  auto newPool = newArchetype.componentPools.begin();
  if (oldArchetype) {
    auto oldPool = oldArchetype->componentPools.begin();
    for (const int oldId : oldArchetype->componentIds) {
      for (; newId != newEnd && *newId < oldId; ++newId) (*newPool++)->AddComponent();
      if (newId != newEnd && *newId == oldId) {
        (*oldPool++)->MoveRowTo(oldRow, **newPool++);
        ++newId;
      } else {
        (*oldPool++)->SwapAndRemove(oldRow);
      }
    }
    RemoveRow(*oldArchetype, oldRow);
  }
  for (; newId != newEnd; ++newId) (*newPool++)->AddComponent();

  EntityData& slot = entityDataList[entityId.idx];
  slot.archetype = &newArchetype;
  slot.archetypeIdx = newArchetype.entities.Count();
  newArchetype.entities.Add() = Entity(*this, entityId.idx, entityId.generationId);
}

inline void World::RemoveRow(Archetype& archetype, int row) {
  const Entity last = archetype.entities.Pop();
  archetype.entities[row] = last;
  entityDataList[last.id.idx].archetypeIdx = row;
}

// The queues

void World::UnlockComponentOperation() {
  const bool idle = destroyedEntities.Count() + delayedComponentOperations.Count() + delayedTagOperations.Count() == 0;
  if (idle || applyingQueues) return;  // A hook may iterate a filter, whose end leads back here.
  applyingQueues = true;
  try {
    ApplyQueues();
  } catch (...) {
    EmptyQueues();
    throw;
  }
  EmptyQueues();
  RethrowHookFailure();
}

void World::ApplyQueues() {
  for (int i = 0; i < destroyedEntities.Count(); ++i) {
    if (IsEntityAlive(destroyedEntities[i].entityId)) DestroyNow(destroyedEntities[i].entityId);
  }

  for (const ComponentOperation& operation : delayedComponentOperations) {
    if (!IsEntityAlive(operation.entityId)) continue;
    BitSet& components = entityDataList.SetsOf(operation.entityId.idx).componentBitSet;
    if (operation.componentValue == noValue) {
      components.ClearBit(operation.componentId);
    } else {
      components.SetBit(operation.componentId);
    }
    changedEntities.Add(operation.entityId);
  }
  for (const TagOperation& operation : delayedTagOperations) {
    if (!IsEntityAlive(operation.entityId)) continue;
    ApplyTagChange(entityDataList.SetsOf(operation.entityId.idx).tagBitSet, operation.tagId);
    changedEntities.Add(operation.entityId);
  }

  for (const EntityId entityId : changedEntities) MoveToOwnSets(entityId);

  for (int i = 0; i < delayedComponentOperations.Count(); ++i) {
    const auto [entityId, valueRow, componentId] = delayedComponentOperations[i];
    if (valueRow == noValue || !IsEntityAlive(entityId)) continue;
    const EntityData& slot = entityDataList[entityId.idx];
    handledEntity = entityId;
    if (IComponentPool* pool = slot.archetype->GetComponentPool(componentId)) {
      pool->SetNewComponentFrom(slot.archetypeIdx, *queuedValues[componentId], valueRow);
    }
  }
}

void World::EmptyQueues() {
  for (const ComponentOperation& operation : delayedComponentOperations) {
    if (operation.componentValue == 0) queuedValues[operation.componentId]->RemoveAll();
  }
  delayedComponentOperations.Clear();
  delayedTagOperations.Clear();
  destroyedEntities.Clear();
  changedEntities.Clear();
  applyingQueues = false;
}

}  // namespace Pelko::Ecs
