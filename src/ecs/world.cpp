#include "ecs/world.h"

#include "ecs/type_manager.h"
#include "platform/core/log.h"

namespace Pelko::Ecs {
namespace {

/// How often the queues may be applied anew for what hooks queued while they applied.
constexpr int mostRounds = 1000;

/// What a world that ended during one of its own iterations leaves for those iterations to walk through.
struct EndedWorld {
  ArchetypeMap archetypeMap;
  std::vector<std::shared_ptr<Query>> queries;
  std::vector<std::unique_ptr<IComponentPool>> queuedValues;  ///< An assign hook may be reading one.
};
std::vector<std::unique_ptr<EndedWorld>> endedWorlds;

void ForgetArchetypes(const std::vector<std::shared_ptr<Query>>& queries) {
  for (const auto& query : queries) query->archetypes.clear();  // A filter may outlive its world.
}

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
  if (activeLoops > 0) {
    endedWorlds.push_back(
        std::make_unique<EndedWorld>(EndedWorld{std::move(archetypeMap), std::move(queries), std::move(queuedValues)}));
  } else {
    ForgetArchetypes(queries);
  }
  TypeManager::NoteWorldEnded();
}

void World::DropEndedWorlds() {
  std::erase_if(endedWorlds, [](const std::unique_ptr<EndedWorld>& ended) {
    if (ended->archetypeMap.AnyLocked()) return false;
    ForgetArchetypes(ended->queries);
    return true;
  });
}

// Entities

Entity World::NewEntity() {
  int idx = 0;
  const int generationId = entityDataList.Add(idx).generationId;
  return {*this, idx, generationId};
}

void World::DestroyEntity(EntityId entityId) {
  if (!IsChangeable(entityId)) return;
  CheckNoHookHandles(entityId);
  if (IsLocked(entityId)) {
    anyQueued = true;
    return destroyedEntities.Add({entityId});
  }
  DestroyNow(entityId);
  Complete();
}

void World::DestroyNow(EntityId entityId) {
  if (Archetype* const archetype = entityDataList[entityId.idx].archetype) {
    if (archetype->HasResetHooks()) RunResets(entityId, *archetype, nullptr);
    const int row = entityDataList[entityId.idx].archetypeIdx;
    for (const auto& pool : archetype->componentPools) pool->SwapAndRemoveComponentMoved(row);
    RemoveRow(*archetype, row);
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

void World::ThrowEndedInHook(int componentId, const char* kind) {
  throw std::logic_error(fmt::format("a world ended inside the {} hook of its {}", kind,
                                     ComponentIdManager::GetComponentName(componentId)));
}

void World::ThrowNeverHandedOut(EntityId entityId) const {
  throw std::out_of_range(
      fmt::format("entity {},{} was never handed out by this world", entityId.idx, entityId.generationId));
}

void World::ThrowMissingComponent(EntityId entity, int componentId) {
  throw std::logic_error(fmt::format("{} {} {}", Entity(*this, entity.idx, entity.generationId).ToString(),
                                     IsEntityAlive(entity) ? "has no" : "is dead, and with it its",
                                     ComponentIdManager::GetComponentName(componentId)));
}

// Structural changes

IComponentPool& World::QueuedValues(int componentId) {
  std::unique_ptr<IComponentPool>& values = queuedValues.at(componentId);
  if (!values) values = ComponentIdManager::GetComponentPoolType(componentId)();
  return *values;
}

IComponentPool& World::QueueAddition(EntityId entityId, int componentId) {
  IComponentPool& values = QueuedValues(componentId);
  Queue({entityId, values.NumberOfComponents(), componentId});
  return values;
}

IComponentPool& World::MoveToGain(EntityId entityId, int componentId) {
  const EntitySets& sets = entityDataList.SetsOf(entityId.idx);
  BitSet components = sets.componentBitSet;
  components.SetBit(componentId);
  MoveInto(entityId, components, sets.tagBitSet);
  entityDataList.SetsOf(entityId.idx).componentBitSet.SetBit(componentId);
  return *entityDataList[entityId.idx].archetype->GetComponentPool(componentId);
}

void World::RemoveComponent(EntityId entityId, int componentId) {
  if (!IsChangeable(entityId)) return;
  CheckNoHookHandles(entityId);
  if (IsLocked(entityId)) return Queue({entityId, ComponentOperation::removal, componentId});
  const EntitySets& sets = entityDataList.SetsOf(entityId.idx);
  if (!sets.componentBitSet.IsBitSet(componentId)) return;
  BitSet components = sets.componentBitSet;
  components.ClearBit(componentId);
  MoveInto(entityId, components, sets.tagBitSet);
  entityDataList.SetsOf(entityId.idx).componentBitSet.ClearBit(componentId);
  Complete();
}

void World::ChangeTag(EntityId entityId, int tagIdOrComplement) {
  if (!IsChangeable(entityId)) return;
  CheckNoHookHandles(entityId);
  if (IsLocked(entityId)) {
    anyQueued = true;
    return delayedTagOperations.Add({entityId, tagIdOrComplement});
  }
  EntitySets target = entityDataList.SetsOf(entityId.idx);
  ApplyTagChange(target.tagBitSet, tagIdOrComplement);
  if (!target.tagBitSet.IsSame(entityDataList.SetsOf(entityId.idx).tagBitSet)) MoveTo(entityId, target);
}

void World::RemoveComponents(EntityId entityId, std::span<const Type> componentTypes) {
  std::vector<int> ids;
  for (const Type type : componentTypes) ids.push_back(ComponentIdManager::GetComponentId(type));
  if (!IsChangeable(entityId)) return;
  CheckNoHookHandles(entityId);
  if (IsLocked(entityId)) {
    for (const int id : ids) RemoveComponent(entityId, id);
    return;
  }
  EntitySets target = entityDataList.SetsOf(entityId.idx);
  for (const int id : ids) target.componentBitSet.ClearBit(id);
  MoveTo(entityId, target);
  Complete();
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
  if (!IsChangeable(id)) return;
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
  if (!archetypeMap.Holds(archetype)) throw std::invalid_argument("the archetype belongs to another world");
  if (!IsChangeable(id) || IsLocked(id)) return AddComponentsAndTags(id, componentValues, componentIds, {});
  CheckNoHookHandles(id);
  CheckValues(componentValues, componentIds);
  for (const int componentId : componentIds) {
    if (!archetype.GetComponentPool(componentId)) throw std::invalid_argument("the archetype lacks a listed component");
  }
  MoveAndStore(id, archetype, componentValues, componentIds);
}

void World::MoveAndStore(EntityId id, Archetype& archetype, std::span<const std::any> componentValues,
                         std::span<const int> componentIds) {
  MoveTo(id, {archetype.componentBitSet, archetype.tagBitSet});
  if (!componentValues.empty()) {
    const HookGuard guard(*this, archetype, nullptr);
    for (std::size_t i = 0; i < componentValues.size(); ++i) {
      handledEntity = id;
      archetype.GetComponentPool(componentIds[i])
          ->SetNewComponent(entityDataList[id.idx].archetypeIdx, componentValues[i]);
    }
  }
  Complete();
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

inline void World::MoveInto(EntityId entityId, const BitSet& components, const BitSet& tags) {
  ChangeArchetype(entityId, CreateArchetype(components, tags));
}

inline void World::MoveTo(EntityId entityId, const EntitySets& target) {
  MoveInto(entityId, target.componentBitSet, target.tagBitSet);
  entityDataList.SetsOf(entityId.idx) = target;
}

void World::PrepareMove(const Archetype* from, Archetype& to) {
  to.entities.Reserve(to.entities.Count() + 1);
  for (std::size_t j = 0; j < to.componentIds.size(); ++j) {
    IComponentPool& pool = *to.componentPools[j];
    if (pool.IsFull() || pool.DefaultMayThrow()) pool.ReserveRow(!from || !from->GetComponentPool(to.componentIds[j]));
  }
}

void World::ChangeArchetype(EntityId entityId, Archetype& newArchetype) {
  Archetype* const oldArchetype = entityDataList[entityId.idx].archetype;
  if (oldArchetype == &newArchetype) return;
  if (!newArchetype.HasRoom()) [[unlikely]]
    PrepareMove(oldArchetype, newArchetype);
  if (oldArchetype && oldArchetype->HasResetHooks()) {
    RunResets(entityId, *oldArchetype, &newArchetype);
    if (!newArchetype.HasRoom()) PrepareMove(oldArchetype, newArchetype);  // The hooks may have added entities to it.
  }
  // Nothing from here on can fail.
  const int oldRow = entityDataList[entityId.idx].archetypeIdx;

  // Both lists of ids ascend, so one walk tells the components that are new, kept and dropped.
  auto newId = newArchetype.componentIds.begin();
  const auto newEnd = newArchetype.componentIds.end();
  auto newPool = newArchetype.componentPools.begin();
  if (oldArchetype) {
    auto oldPool = oldArchetype->componentPools.begin();
    for (const int oldId : oldArchetype->componentIds) {
      for (; newId != newEnd && *newId < oldId; ++newId) (*newPool++)->AddReservedRow();
      if (newId != newEnd && *newId == oldId) {
        (*oldPool++)->MoveRowTo(oldRow, **newPool++);
        ++newId;
      } else {
        (*oldPool++)->SwapAndRemoveComponentMoved(oldRow);
      }
    }
    RemoveRow(*oldArchetype, oldRow);
  }
  for (; newId != newEnd; ++newId) (*newPool++)->AddReservedRow();

  EntityData& slot = entityDataList[entityId.idx];
  slot.archetype = &newArchetype;
  slot.archetypeIdx = newArchetype.entities.Count();
  newArchetype.entities.Add() = Entity(*this, entityId.idx, entityId.generationId);
}

void World::RunResets(EntityId entityId, Archetype& leaving, Archetype* staying) {
  const HookGuard guard(*this, leaving, staying);
  for (std::size_t i = 0; i < leaving.componentIds.size(); ++i) {
    if (staying && staying->GetComponentPool(leaving.componentIds[i])) continue;
    handledEntity = entityId;
    leaving.componentPools[i]->RunReset(entityDataList[entityId.idx].archetypeIdx);  // Locked, the row stays.
  }
}

inline void World::RemoveRow(Archetype& archetype, int row) {
  const Entity last = archetype.entities.Pop();
  archetype.entities[row] = last;
  entityDataList[last.id.idx].archetypeIdx = row;
}

// The queues

void World::UnlockComponentOperation() {
  if (!anyQueued || applyingQueues || activeLoops > 0) return;
  applyingQueues = true;
  const platform::Ref<World> self(*this);
  try {
    ApplyQueues();
  } catch (...) {
    if (!self) throw;  // A hook ended the world.
    EmptyQueues();
    hookFailure = nullptr;  // What is thrown now supersedes it.
    throw;
  }
  EmptyQueues();
  RethrowHookFailure();
}

void World::CompleteSlowly() {
  if (anyQueued && activeLoops == 0) UnlockComponentOperation();
  RethrowHookFailure();
}

void World::MarkWaiting() {
  const auto mark = [&](EntityId entityId) {
    if (IsEntityAlive(entityId)) entityDataList.MarkOf(entityId.idx) = queueEpoch;
  };
  for (; markedDestructions < destroyedEntities.Count(); ++markedDestructions) {
    mark(destroyedEntities[markedDestructions].entityId);
  }
  for (; markedComponentOperations < delayedComponentOperations.Count(); ++markedComponentOperations) {
    mark(delayedComponentOperations[markedComponentOperations].entityId);
  }
  for (; markedTagOperations < delayedTagOperations.Count(); ++markedTagOperations) {
    mark(delayedTagOperations[markedTagOperations].entityId);
  }
}

void World::ApplyQueues() {
  if (hooksSet) MarkWaiting();  // Hooks may reach entities whose changes wait, and which no lock holds now.
  // Hooks append to the queues; each round applies what the one before left behind it.
  int destructions = 0, componentOperations = 0, tagOperations = 0;
  for (int round = 0;
       destructions < destroyedEntities.Count() || componentOperations < delayedComponentOperations.Count() ||
       tagOperations < delayedTagOperations.Count();
       ++round) {
    if (round == mostRounds) {
      throw std::runtime_error(fmt::format("hooks went on queueing changes for {} rounds", mostRounds));
    }
    const int destructionsEnd = destroyedEntities.Count();
    const int componentOperationsEnd = delayedComponentOperations.Count();
    const int tagOperationsEnd = delayedTagOperations.Count();
    ApplyRound(destructions, componentOperations, tagOperations);
    destructions = destructionsEnd;
    componentOperations = componentOperationsEnd;
    tagOperations = tagOperationsEnd;
  }
}

void World::ApplyRound(int firstDestruction, int firstComponentOperation, int firstTagOperation) {
  // Hooks may append to every queue but `changedEntities`, so the ends are taken now and entries are copied.
  const int destructionsEnd = destroyedEntities.Count();
  const int componentOperationsEnd = delayedComponentOperations.Count();
  const int tagOperationsEnd = delayedTagOperations.Count();
  for (int i = firstDestruction; i < destructionsEnd; ++i) {
    const EntityId entityId = destroyedEntities[i].entityId;
    if (IsEntityAlive(entityId)) DestroyNow(entityId);
  }

  changedEntities.Clear();
  for (int i = firstComponentOperation; i < componentOperationsEnd; ++i) {
    if (!IsEntityAlive(delayedComponentOperations[i].entityId)) continue;
    if (delayedComponentOperations[i].componentValue < ComponentOperation::removal)
      ResolveDisabling(firstComponentOperation, i);
    const ComponentOperation& operation = delayedComponentOperations[i];
    if (operation.componentValue == ComponentOperation::nothing) continue;
    BitSet& components = entityDataList.SetsOf(operation.entityId.idx).componentBitSet;
    if (operation.componentValue == ComponentOperation::removal) {
      components.ClearBit(operation.componentId);
    } else {
      components.SetBit(operation.componentId);
    }
    changedEntities.Add(operation.entityId);
  }
  for (int i = firstTagOperation; i < tagOperationsEnd; ++i) {
    const TagOperation& operation = delayedTagOperations[i];
    if (!IsEntityAlive(operation.entityId)) continue;
    ApplyTagChange(entityDataList.SetsOf(operation.entityId.idx).tagBitSet, operation.tagId);
    changedEntities.Add(operation.entityId);
  }

  // Each is alive: a hook of one move that destroys an entity whose own move is still to come is queued, as it is
  // marked.
  int moved = 0;
  const platform::Ref<World> self(*this);
  try {
    for (; moved < changedEntities.Count(); ++moved) {
      const EntitySets& sets = entityDataList.SetsOf(changedEntities[moved].idx);
      MoveInto(changedEntities[moved], sets.componentBitSet, sets.tagBitSet);  // The queue gave the slot its sets.
    }
  } catch (...) {
    if (self) {
      KeepUnmoved(moved, firstComponentOperation, componentOperationsEnd);
      StoreValues(firstComponentOperation, componentOperationsEnd);
    }
    throw;
  }
  StoreValues(firstComponentOperation, componentOperationsEnd);
}

void World::StoreValues(int firstComponentOperation, int componentOperationsEnd) {
  for (int i = firstComponentOperation; i < componentOperationsEnd; ++i) {
    const auto [entityId, valueRow, componentId] = delayedComponentOperations[i];
    if (valueRow < 0 || !IsEntityAlive(entityId)) continue;
    Archetype* const archetype = entityDataList[entityId.idx].archetype;
    IComponentPool* const pool = archetype ? archetype->GetComponentPool(componentId) : nullptr;
    if (!pool) continue;
    const int row = entityDataList[entityId.idx].archetypeIdx;
    if (archetype->HasAssignHooks()) {
      const HookGuard guard(*this, *archetype, nullptr);
      handledEntity = entityId;
      pool->SetNewComponentFrom(row, *queuedValues[componentId], valueRow);
    } else {
      pool->SetNewComponentFrom(row, *queuedValues[componentId], valueRow);
    }
  }
}

void World::KeepUnmoved(int firstUnmoved, int firstComponentOperation, int componentOperationsEnd) {
  for (int i = firstUnmoved; i < changedEntities.Count(); ++i) {
    const EntityId entityId = changedEntities[i];
    const Archetype* const archetype = entityDataList[entityId.idx].archetype;
    EntitySets& sets = entityDataList.SetsOf(entityId.idx);
    if (archetype && archetype->HasSets(sets.componentBitSet, sets.tagBitSet)) continue;  // Moved at an earlier entry.
    if (archetype) {
      sets = {archetype->componentBitSet, archetype->tagBitSet};
    } else {
      sets.componentBitSet.ClearAll();
      sets.tagBitSet.ClearAll();
    }
    for (int op = firstComponentOperation; op < componentOperationsEnd; ++op) {
      ComponentOperation& operation = delayedComponentOperations[op];
      if (operation.entityId == entityId) operation.componentValue = ComponentOperation::nothing;
    }
  }
}

void World::ResolveDisabling(int firstOperationIdx, int operationIdx) {
  ComponentOperation& operation = delayedComponentOperations[operationIdx];
  const auto [entityId, kind, componentId] = operation;
  if (kind == ComponentOperation::enabling) {
    const auto aside = disabledComponents.find(entityId.idx);
    if (aside == disabledComponents.end() || !aside->second.contains(componentId)) {
      operation.componentValue = ComponentOperation::nothing;
      return;
    }
    IComponentPool& values = QueuedValues(componentId);
    operation.componentValue = values.NumberOfComponents();
    values.AddComponent();
    values.Set(operation.componentValue, aside->second.extract(componentId).mapped());
    return;
  }
  if (kind != ComponentOperation::disabling) return;

  // The value to put aside: that of the latest queued addition of the component, or else that of its row.
  operation.componentValue = ComponentOperation::nothing;
  for (int i = operationIdx - 1; i >= firstOperationIdx; --i) {
    const ComponentOperation& earlier = delayedComponentOperations[i];
    if (earlier.entityId != entityId || earlier.componentId != componentId ||
        earlier.componentValue == ComponentOperation::nothing) {
      continue;
    }
    if (earlier.componentValue == ComponentOperation::removal) return;  // Absent by then.
    disabledComponents[entityId.idx][componentId] = queuedValues[componentId]->Get(earlier.componentValue);
    operation.componentValue = ComponentOperation::removal;
    return;
  }
  const EntityData& slot = entityDataList[entityId.idx];
  if (IComponentPool* pool = slot.archetype ? slot.archetype->GetComponentPool(componentId) : nullptr) {
    disabledComponents[entityId.idx][componentId] = pool->Get(slot.archetypeIdx);
    operation.componentValue = ComponentOperation::removal;
  }
}

void World::EmptyQueues() {
  for (const auto& values : queuedValues) {
    if (values && values->NumberOfComponents() > 0) values->RemoveAll();
  }
  delayedComponentOperations.Clear();
  delayedTagOperations.Clear();
  destroyedEntities.Clear();
  changedEntities.Clear();
  anyQueued = false;
  markedDestructions = markedComponentOperations = markedTagOperations = 0;
  if (++queueEpoch == 0) [[unlikely]] {  // Marks of an earlier round of the counter must not read as current.
    for (int idx = 0; idx < entityDataList.Count(); ++idx) entityDataList.MarkOf(idx) = 0;
    queueEpoch = 1;
  }
  applyingQueues = false;
}

}  // namespace Pelko::Ecs
