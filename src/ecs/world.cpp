/*
 * Carries out the changes to entities' components and tags. An entity's data sits in one row of
 * the archetype that has its component and tag sets, so a change of the sets moves the row to
 * another archetype. A change to a locked entity is queued, and UnlockComponentOperation applies
 * the queues once no loop is active. It works in rounds: destructions, edits of the sets, one move
 * per changed entity, and last the queued values. Hooks that run on the way may queue more changes
 * or end the world, which is why many steps look their data up again.
 */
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
// An entry stays until DropEndedWorlds finds none of its archetypes locked.
std::vector<std::unique_ptr<EndedWorld>> endedWorlds;

void ForgetArchetypes(const std::vector<std::shared_ptr<Query>>& queries) {
  for (const auto& query : queries) query->archetypes.clear();  // A filter may outlive its world.
}

// Removal is written as the complement, not the negative, so that tag 0 can be removed too: ~0 is
// -1 and ~3 is -4.
void ApplyTagChange(BitSet& tags, int tagIdOrComplement) {
  if (tagIdOrComplement >= 0) {
    tags.SetBit(tagIdOrComplement);
  } else {
    tags.ClearBit(~tagIdOrComplement);
  }
}

void CheckValues(std::span<const std::any> componentValues, std::span<const int> componentIds) {
  // Fewer values than ids are fine, but a third value with two ids throws, as does a value whose
  // type is not that of the id at its place.
  for (std::size_t i = 0; i < componentValues.size(); ++i) {
    if (i >= componentIds.size() ||
        ComponentIdManager::GetComponentType(componentIds[i]) != componentValues[i].type()) {
      throw std::invalid_argument(fmt::format("component value {} does not match its id", i));
    }
  }
}

}  // namespace

// Keeps the order, so value i belongs to id i. A value of an unregistered type throws.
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

// A capacity of 1000 gives each queue room for 500 entries. Asking for the number of components
// also numbers them, if that is still due.
World::World(int entityCapacity)
    : entityDataList(entityCapacity, entityCapacity / 4),
      delayedComponentOperations(entityCapacity / 2),
      delayedTagOperations(entityCapacity / 2),
      destroyedEntities(entityCapacity / 2),
      changedEntities(entityCapacity / 2),
      queuedValues(static_cast<std::size_t>(ComponentIdManager::NumberOfComponents())) {
  // Comes last: if a member's construction throws, the destructor does not run, and the count of
  // worlds would stay raised.
  TypeManager::NoteWorldBuilt();
}

World::~World() {
  Retire();
  // Running loops still walk the archetypes, so these are moved out to outlive the world instead
  // of ending with it.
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
    // The queries are cleared only when the entry goes, because a loop may still be walking their
    // lists of archetypes.
    if (ended->archetypeMap.AnyLocked()) return false;
    ForgetArchetypes(ended->queries);
    return true;
  });
}

// Entities

Entity World::NewEntity() {
  int idx = 0;
  // `idx` is filled in by the call. The entity joins an archetype with its first component or tag.
  const int generationId = entityDataList.Add(idx).generationId;
  return {*this, idx, generationId};
}

void World::DestroyEntity(EntityId entityId) {
  if (!IsChangeable(entityId)) return;
  CheckNoHookHandles(entityId);
  if (IsLocked(entityId)) {
    destroyedEntities.Add({entityId});
    // Without this flag UnlockComponentOperation returns at once and the entry would wait on.
    anyQueued = true;
    return;
  }
  DestroyNow(entityId);
  Complete();
}

void World::DestroyNow(EntityId entityId) {
  if (Archetype* const archetype = entityDataList[entityId.idx].archetype) {
    // No archetype is given to stay in, so the reset hooks of all its components are due, while
    // the row still holds their values.
    if (archetype->HasResetHooks()) RunResets(entityId, *archetype, nullptr);
    const int row = entityDataList[entityId.idx].archetypeIdx;
    // The pools and the entity list give up the same row by the same swap with the last one, which
    // keeps them aligned.
    for (const auto& pool : archetype->componentPools) pool->SwapAndRemoveComponentMoved(row);
    RemoveRow(*archetype, row);
  }
  // Put-aside values are keyed by slot, not by entity, so they must go before the slot is freed or
  // its next user would inherit them.
  if (!disabledComponents.empty()) disabledComponents.erase(entityId.idx);
  entityDataList.Free(entityId.idx);
}

// Null for a dead entity, and also for a living one that has neither component nor tag.
Archetype* World::GetArchetype(EntityId entity) const {
  return IsEntityAlive(entity) ? entityDataList[entity.idx].archetype : nullptr;
}

void World::CheckLeakedEntities() const {
  for (int idx = 0; idx < entityDataList.Count(); ++idx) {
    const EntitySets& sets = entityDataList.SetsOf(idx);
    // A generation of zero or more marks a slot in use, and a hash of zero stands for two empty
    // sets.
    if (entityDataList[idx].generationId >= 0 && BitSetFactory::Hash(sets.componentBitSet, sets.tagBitSet) == 0) {
      platform::Log::Error("Leaked Entity");
    }
  }
}

void World::ThrowIfHookHandles(EntityId entityId) {
  // Walks from the innermost hook outwards, so an entity stays barred while a hook of its own runs
  // at any depth. Changes to other entities pass.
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
  // The pool is made when its component is first queued. It holds one row per queued addition, and
  // the queue entry keeps the row's number.
  std::unique_ptr<IComponentPool>& values = queuedValues.at(componentId);
  if (!values) values = ComponentIdManager::GetComponentPoolType(componentId)();
  return *values;
}

const std::any* World::FindAside(int slot, int componentId) const {
  if (disabledComponents.empty()) return nullptr;
  const auto aside = disabledComponents.find(slot);
  if (aside == disabledComponents.end()) return nullptr;
  const auto box = aside->second.find(componentId);
  // A box can be there without a value: ChangeAside empties it, and ForgetAsideChanges removes it
  // only at the end of the round.
  return box != aside->second.end() && box->second.has_value() ? &box->second : nullptr;
}

void World::DisableNow(EntityId entityId, int componentId, std::any& copy) {
  std::map<int, std::any>& slotAside = disabledComponents[entityId.idx];
  std::any& aside = slotAside[componentId];
  // Done before the removal, so that nothing that can fail stands between losing the component and
  // keeping its value. `copy` now holds what was aside before.
  std::swap(aside, copy);
  const platform::Ref<World> self(*this);
  try {
    RemoveComponent(entityId, componentId);
  } catch (...) {
    if (self && HasComponent(entityId, componentId)) {  // It failed before the move, when hooks change only others.
      std::swap(aside, copy);
      // An older put-aside value is back in its box by now; a box that was new for this call goes
      // again.
      if (!aside.has_value()) slotAside.erase(componentId);
      DropEmptyAside(entityId.idx);
    }
    throw;
  }
}

// Drops a slot's empty map, so that `disabledComponents.empty()` goes on telling quickly that
// nothing is put aside.
void World::DropEmptyAside(int slot) {
  const auto aside = disabledComponents.find(slot);
  if (aside != disabledComponents.end() && aside->second.empty()) disabledComponents.erase(aside);
}

// Moves the entity to the archetype with one more component and returns the pool in which its new
// row lies. It checks neither life, lock nor hooks; that is up to the caller.
IComponentPool& World::MoveToGain(EntityId entityId, int componentId) {
  const EntitySets& sets = entityDataList.SetsOf(entityId.idx);
  BitSet components = sets.componentBitSet;
  components.SetBit(componentId);
  MoveInto(entityId, components, sets.tagBitSet);
  // Set after the move, so that a failed move leaves the sets in agreement with the archetype.
  entityDataList.SetsOf(entityId.idx).componentBitSet.SetBit(componentId);
  return *entityDataList[entityId.idx].archetype->GetComponentPool(componentId);
}

void World::RemoveComponent(EntityId entityId, int componentId) {
  if (!IsChangeable(entityId)) return;
  CheckNoHookHandles(entityId);
  // Queued even when the component is absent now, since an addition that waits ahead of it may
  // bring it.
  if (IsLocked(entityId)) return Queue({entityId, ComponentOperation::removal, componentId});
  const EntitySets& sets = entityDataList.SetsOf(entityId.idx);
  if (!sets.componentBitSet.IsBitSet(componentId)) return;
  BitSet components = sets.componentBitSet;
  components.ClearBit(componentId);
  MoveInto(entityId, components, sets.tagBitSet);
  // Looked up again, because a reset hook run by the move may have created entities and the list
  // may have grown.
  entityDataList.SetsOf(entityId.idx).componentBitSet.ClearBit(componentId);
  Complete();
}

void World::ChangeTag(EntityId entityId, int tagIdOrComplement) {
  if (!IsChangeable(entityId)) return;
  CheckNoHookHandles(entityId);
  if (IsLocked(entityId)) {
    delayedTagOperations.Add({entityId, tagIdOrComplement});
    anyQueued = true;
    return;
  }
  EntitySets target = entityDataList.SetsOf(entityId.idx);
  ApplyTagChange(target.tagBitSet, tagIdOrComplement);
  // A tag that is already as wanted causes no move. The move keeps all components, so it runs no
  // reset hook.
  if (!target.tagBitSet.IsSame(entityDataList.SetsOf(entityId.idx).tagBitSet)) MoveTo(entityId, target);
}

void World::RemoveComponents(EntityId entityId, std::span<const Type> componentTypes) {
  std::vector<int> ids;
  // All types are resolved first, so an unregistered one throws before anything is changed or
  // queued.
  for (const Type type : componentTypes) ids.push_back(ComponentIdManager::GetComponentId(type));
  if (!IsChangeable(entityId)) return;
  CheckNoHookHandles(entityId);
  if (IsLocked(entityId)) {
    // Makes room for the whole list first, so that the queue need not grow halfway through it.
    delayedComponentOperations.Reserve(delayedComponentOperations.Count() + static_cast<int>(ids.size()));
    for (const int id : ids) RemoveComponent(entityId, id);
    return;
  }
  // All bits are cleared in one copy, which costs one move however many components leave.
  EntitySets target = entityDataList.SetsOf(entityId.idx);
  for (const int id : ids) target.componentBitSet.ClearBit(id);
  if (target.componentBitSet.IsSame(entityDataList.SetsOf(entityId.idx).componentBitSet)) return;
  MoveTo(entityId, target);
  Complete();
}

void World::RemoveTags(EntityId entityId, std::span<const Type> tagTypes) {
  std::vector<int> removals = TagIdsOf(tagTypes);
  // The complement marks a tag for removal; ApplyTagChange reads it back.
  for (int& id : removals) id = ~id;
  AddComponentsAndTags(entityId, {}, {}, removals);
}

void World::AddComponents(EntityId id, std::span<const std::any> componentValues) {
  AddComponentsAndTags(id, componentValues, ComponentIdsOf(componentValues), {});
}

void World::AddTags(EntityId id, std::span<const Type> tagTypes) {
  AddComponentsAndTags(id, {}, {}, TagIdsOf(tagTypes));
}

// Common path for adding components and changing tags. The values belong to the first ids in
// order; further ids come without a value. An unlocked entity moves at once, and for a locked one
// the change is queued whole or not at all.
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
  // Every value and every entry of the queues is made before the first change is queued.
  std::size_t made = 0;
  try {
    // With room made here, the additions to the queues further down need no memory and cannot stop
    // halfway.
    delayedComponentOperations.Reserve(delayedComponentOperations.Count() + static_cast<int>(componentIds.size()));
    delayedTagOperations.Reserve(delayedTagOperations.Count() + static_cast<int>(tagIds.size()));
    for (; made < componentIds.size(); ++made) {
      IComponentPool& values = QueuedValues(componentIds[made]);
      made < componentValues.size() ? values.AddCopy(componentValues[made]) : values.AddComponent();
    }
  } catch (...) {
    // When the third value fails, `made` is 2 and the rows of ids 1 and 0 in the list are taken
    // back. Going backwards, the last row of a pool is the one to drop, even for a component
    // listed twice.
    while (made-- > 0) {
      IComponentPool& values = *queuedValues[static_cast<std::size_t>(componentIds[made])];
      values.SwapAndRemoveComponentMoved(values.NumberOfComponents() - 1);
    }
    throw;
  }
  for (std::size_t i = 0; i < componentIds.size(); ++i) {
    // A component listed twice has two rows, the later one last.
    int row = queuedValues[static_cast<std::size_t>(componentIds[i])]->NumberOfComponents() - 1;
    // With the list 5, 5 and seven rows in that pool, the first starts at row 6 and steps back to
    // 5, and the second stays at 6.
    for (std::size_t j = i + 1; j < componentIds.size(); ++j) row -= componentIds[j] == componentIds[i] ? 1 : 0;
    // A row number of zero or more marks an addition; the other kinds of operation are negative,
    // and StoreValues skips them.
    delayedComponentOperations.Add({id, row, componentIds[i]});
  }
  for (const int tagId : tagIds) delayedTagOperations.Add({id, tagId});
  anyQueued = true;
}

// Takes a known target archetype and so saves the search for it. The entity ends with exactly that
// archetype's sets, so whatever else it had is dropped.
void World::AddComponents(EntityId id, std::span<const std::any> componentValues, std::span<const int> componentIds,
                          Archetype& archetype) {
  if (!archetypeMap.Holds(archetype)) throw std::invalid_argument("the archetype belongs to another world");
  // A locked entity cannot move now, so its change is queued from the ids and the given archetype
  // plays no part.
  if (!IsChangeable(id) || IsLocked(id)) return AddComponentsAndTags(id, componentValues, componentIds, {});
  CheckNoHookHandles(id);
  CheckValues(componentValues, componentIds);
  for (const int componentId : componentIds) {
    // Checked before the move, because MoveAndStore uses the pool without asking whether there is
    // one.
    if (!archetype.GetComponentPool(componentId)) throw std::invalid_argument("the archetype lacks a listed component");
  }
  MoveAndStore(id, archetype, componentValues, componentIds);
}

void World::MoveAndStore(EntityId id, Archetype& archetype, std::span<const std::any> componentValues,
                         std::span<const int> componentIds) {
  std::vector<std::any> copies(componentValues.begin(), componentValues.end());  // Before the move; moved in after.
  MoveTo(id, {archetype.componentBitSet, archetype.tagBitSet});
  if (!copies.empty()) {
    const HookGuard guard(*this, archetype, nullptr);
    for (std::size_t i = 0; i < copies.size(); ++i) {
      // Set anew for each value, as a hook may change other entities, and that sets it too.
      handledEntity = id;
      archetype.GetComponentPool(componentIds[i])->SetNewComponent(entityDataList[id.idx].archetypeIdx, copies[i]);
    }
  }
  Complete();
}

// Moves

Archetype& World::CreateArchetype(const BitSet& componentBitSet, const BitSet& tagBitSet) {
  bool isNew = false;
  Archetype& archetype = archetypeMap.GetArchetype(componentBitSet, tagBitSet, isNew);
  // Queries take in an archetype as it is made, before the first entity enters it.
  if (isNew) UpdateQueries(archetype);
  return archetype;
}

void World::UpdateQueries(Archetype& newArchetype) {
  const auto accepts = [&](const Query& query) {
    return query.componentMask.IsCompatible(newArchetype.componentBitSet, newArchetype.tagBitSet);
  };
  try {  // Every query has room for it before the first one is given it, or the archetype is forgotten.
    for (const auto& query : queries) {
      std::vector<Archetype*>& list = query->archetypes;
      // A full list of 4 grows to 8. With the room there, the second loop's push_back cannot
      // throw, so either all accepting queries get the archetype or none does.
      if (accepts(*query) && list.size() == list.capacity()) list.reserve(std::max<std::size_t>(4, 2 * list.size()));
    }
  } catch (...) {
    // Left in the map, it would be found as an old one next time, and the queries would not be
    // told of it again.
    archetypeMap.Drop(newArchetype);
    throw;
  }
  for (const auto& query : queries) {
    if (accepts(*query)) query->archetypes.push_back(&newArchetype);
  }
}

// Leaves the slot's own sets as they are; the callers see to those.
inline void World::MoveInto(EntityId entityId, const BitSet& components, const BitSet& tags) {
  ChangeArchetype(entityId, CreateArchetype(components, tags));
}

inline void World::MoveTo(EntityId entityId, const EntitySets& target) {
  // An entity of no component and no tag is in no archetype, also after a removal of what it lacks.
  if (entityDataList[entityId.idx].archetype || BitSetFactory::Hash(target.componentBitSet, target.tagBitSet) != 0) {
    MoveInto(entityId, target.componentBitSet, target.tagBitSet);
  }
  // Last, so that the sets still describe the entity's real archetype when the move throws.
  entityDataList.SetsOf(entityId.idx) = target;
}

// Does what may fail in a move, so that ChangeArchetype can shift rows without stopping midway.
// Room counts for one more entity.
void World::PrepareMove(const Archetype* from, Archetype& to) {
  to.entities.Reserve(to.entities.Count() + 1);
  for (std::size_t j = 0; j < to.componentIds.size(); ++j) {
    IComponentPool& pool = *to.componentPools[j];
    // The flag is true for a component the entity does not have yet, which ChangeArchetype adds as
    // a reserved row instead of moving it over.
    if (pool.IsFull() || pool.DefaultMayThrow()) pool.ReserveRow(!from || !from->GetComponentPool(to.componentIds[j]));
  }
  // HasRoom answers from this afterwards, which spares most moves the walk over the pools.
  to.NoteRoom();
}

void World::ChangeArchetype(EntityId entityId, Archetype& newArchetype) {
  Archetype* const oldArchetype = entityDataList[entityId.idx].archetype;
  // The same archetype means no change of sets, so neither rows nor hooks are touched.
  if (oldArchetype == &newArchetype) return;
  if (!newArchetype.HasRoom()) [[unlikely]]
    PrepareMove(oldArchetype, newArchetype);
  if (oldArchetype && oldArchetype->HasResetHooks()) {
    // Runs while the entity still has its old row, before any data moves.
    RunResets(entityId, *oldArchetype, &newArchetype);
    if (!newArchetype.HasRoom()) {  // The hooks may have added entities to it.
      try {
        PrepareMove(oldArchetype, newArchetype);
      } catch (...) {
        // The hooks have run and may have queued changes; these are dealt with before the failure
        // goes on to the caller.
        SettleFailedChange();
        throw;
      }
    }
  }
  // Nothing from here on can fail.
  const int oldRow = entityDataList[entityId.idx].archetypeIdx;

  // Both lists of ids ascend, so one walk tells the components that are new, kept and dropped.
  auto newId = newArchetype.componentIds.begin();
  const auto newEnd = newArchetype.componentIds.end();
  auto newPool = newArchetype.componentPools.begin();
  if (oldArchetype) {
    auto oldPool = oldArchetype->componentPools.begin();
    // With old ids 1, 3 and new ids 2, 3: id 1 is below 2 and is dropped; at 3, id 2 is added
    // first, and then 3 is moved over.
    for (const int oldId : oldArchetype->componentIds) {
      for (; newId != newEnd && *newId < oldId; ++newId) (*newPool++)->AddReservedRow();
      if (newId != newEnd && *newId == oldId) {
        (*oldPool++)->MoveRowTo(oldRow, **newPool++);
        ++newId;
      } else {
        (*oldPool++)->SwapAndRemoveComponentMoved(oldRow);
      }
    }
    // Only after the pools, which all still needed the old row number.
    RemoveRow(*oldArchetype, oldRow);
  }
  // Adds the new ids above the last old one, or all of them when the entity comes from no
  // archetype.
  for (; newId != newEnd; ++newId) (*newPool++)->AddReservedRow();

  EntityData& slot = entityDataList[entityId.idx];
  slot.archetype = &newArchetype;
  // The count before the entity is added is the row it gets, the same one its components got at
  // the ends of their pools.
  slot.archetypeIdx = newArchetype.entities.Count();
  newArchetype.entities.Add() = Entity(*this, entityId.idx, entityId.generationId);
}

// Runs the reset hooks of the components the entity is about to lose. With `staying` null, which
// means destruction, that is all of them.
void World::RunResets(EntityId entityId, Archetype& leaving, Archetype* staying) {
  const HookGuard guard(*this, leaving, staying);
  for (std::size_t i = 0; i < leaving.componentIds.size(); ++i) {
    if (staying && staying->GetComponentPool(leaving.componentIds[i])) continue;
    handledEntity = entityId;
    leaving.componentPools[i]->RunReset(entityDataList[entityId.idx].archetypeIdx);  // Locked, the row stays.
  }
}

// Fills the gap with the last entity and tells its slot the new row. Taking row 1 of five moves
// the entity of row 4 there; taking the last row leaves its index as it was.
inline void World::RemoveRow(Archetype& archetype, int row) {
  const Entity last = archetype.entities.Pop();
  archetype.entities[row] = last;
  entityDataList[last.id.idx].archetypeIdx = row;
}

// The queues

void World::UnlockComponentOperation() {
  // A call from a hook while the queues apply ends here, and what the hook queued is left to the
  // next round.
  if (!anyQueued || applyingQueues || activeLoops > 0) return;
  applyingQueues = true;
  const platform::Ref<World> self(*this);
  try {
    ApplyQueues();
  } catch (...) {
    if (!self) throw;  // A hook ended the world.
    // The rest of the queues is given up, so that a later unlock does not run into the same
    // failure.
    EmptyQueues();
    hookFailure = nullptr;  // What is thrown now supersedes it.
    throw;
  }
  EmptyQueues();
  // After the queues are emptied, so that a failure kept from a hook does not leave entries behind
  // to be applied twice.
  RethrowHookFailure();
}

// For a change that failed after hooks had run: applies what they queued, and then the caller
// throws its own failure.
void World::SettleFailedChange() {
  if (!runningHooks) hookFailure = nullptr;  // The change's own failure is thrown in its place.
  if (!anyQueued || activeLoops > 0 || applyingQueues) return;
  const platform::Ref<World> self(*this);
  try {
    // A failure in here is swallowed while the world lives, since the caller is already about to
    // throw one.
    UnlockComponentOperation();  // Drops the queues when they fail to apply.
  } catch (...) {
    if (!self) throw;  // A hook ended the world.
  }
}

void World::CompleteSlowly() {
  // An active loop leaves the queues for a later unlock, but a hook's failure is thrown here in
  // either case.
  if (anyQueued && activeLoops == 0) UnlockComponentOperation();
  RethrowHookFailure();
}

// Stamps the slots of entities with queued changes. The three counters remember how far earlier
// calls came, so a further call looks at new entries alone.
void World::MarkWaiting() {
  const auto mark = [&](EntityId entityId) {
    // A dead entity is passed over, as its slot may have a new owner by now.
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
  // If the first round takes 3 destructions and a hook queues a fourth, the next round starts at
  // index 3. It ends when no queue has grown.
  for (int round = 0;
       destructions < destroyedEntities.Count() || componentOperations < delayedComponentOperations.Count() ||
       tagOperations < delayedTagOperations.Count();
       ++round) {
    if (round == mostRounds) {
      throw std::runtime_error(fmt::format("hooks went on queueing changes for {} rounds", mostRounds));
    }
    // Read before the round, which takes the same ends itself; what hooks add during it lies
    // beyond them.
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
    // An entity queued twice is dead at its second entry. Destructions go first, so later
    // operations on the entity are skipped as well.
    if (IsEntityAlive(entityId)) DestroyNow(entityId);
  }

  changedEntities.Clear();
  // One place per operation is the most that can be needed, so an entity can join without a new
  // allocation.
  changedEntities.Reserve(componentOperationsEnd - firstComponentOperation + tagOperationsEnd - firstTagOperation);
  if (++roundNumber == 0) [[unlikely]] {  // Marks of an earlier round of the counter must not read as current.
    for (int idx = 0; idx < entityDataList.Count(); ++idx) entityDataList.RoundOf(idx) = 0;
    // Zero is left out as a round number, because KeepUnmoved writes it to slots that it takes out
    // of the round.
    roundNumber = 1;
  }
  // Lives outside the `try`, so that the handler knows which entities have moved. The one whose
  // move failed counts as unmoved.
  int moved = 0;
  const platform::Ref<World> self(*this);
  try {
    // A slot's sets are edited once its operation is resolved, which may fail.
    for (int i = firstComponentOperation; i < componentOperationsEnd; ++i) {
      if (!IsEntityAlive(delayedComponentOperations[i].entityId)) continue;
      // Disabling and enabling are first turned into a removal, an addition or nothing, in queue
      // order, as each depends on the operations before it.
      if (delayedComponentOperations[i].componentValue < ComponentOperation::removal) {
        ResolveDisabling(firstComponentOperation, i);
      }
      const ComponentOperation& operation = delayedComponentOperations[i];
      if (operation.componentValue == ComponentOperation::nothing) continue;
      // The last operation on a component decides. Adding and then removing one that the entity
      // lacked leaves the sets as they were, so no move follows from it.
      BitSet& components = entityDataList.SetsOf(operation.entityId.idx).componentBitSet;
      if (operation.componentValue == ComponentOperation::removal) {
        components.ClearBit(operation.componentId);
      } else {
        components.SetBit(operation.componentId);
      }
      JoinRound(operation.entityId);
    }
    for (int i = firstTagOperation; i < tagOperationsEnd; ++i) {
      const TagOperation& operation = delayedTagOperations[i];
      if (!IsEntityAlive(operation.entityId)) continue;
      ApplyTagChange(entityDataList.SetsOf(operation.entityId.idx).tagBitSet, operation.tagId);
      JoinRound(operation.entityId);
    }

    // Each is alive: a hook of one move that destroys an entity whose own move is still to come is queued, as it is
    // marked.
    for (; moved < changedEntities.Count(); ++moved) {
      const EntityId entityId = changedEntities[moved];
      const EntitySets& sets = entityDataList.SetsOf(entityId.idx);  // The queue gave the slot its sets.
      if (entityDataList[entityId.idx].archetype || BitSetFactory::Hash(sets.componentBitSet, sets.tagBitSet) != 0) {
        MoveInto(entityId, sets.componentBitSet, sets.tagBitSet);
      }
    }
  } catch (...) {
    if (self) {
      // Entities that have moved still get their values; the others are put back first, so that
      // nothing of theirs is stored.
      KeepUnmoved(moved, firstComponentOperation, componentOperationsEnd);
      StoreValues(firstComponentOperation, componentOperationsEnd);
      ForgetAsideChanges();
    }
    throw;
  }
  StoreValues(firstComponentOperation, componentOperationsEnd);
  ForgetAsideChanges();
}

// Stores the values of the queued additions once the moves have made their rows. Of two additions
// of one component, the later overwrites the earlier.
void World::StoreValues(int firstComponentOperation, int componentOperationsEnd) {
  for (int i = firstComponentOperation; i < componentOperationsEnd; ++i) {
    // A copy, since an assign hook may append to this queue while the value is stored.
    const auto [entityId, valueRow, componentId] = delayedComponentOperations[i];
    if (valueRow < 0 || !IsEntityAlive(entityId)) continue;
    Archetype* const archetype = entityDataList[entityId.idx].archetype;
    IComponentPool* const pool = archetype ? archetype->GetComponentPool(componentId) : nullptr;
    // A later removal in the same round has taken the component away, and its value goes unused.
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

// Takes back what the round did to entities that did not move: their sets, their operations and
// their put-aside values.
void World::KeepUnmoved(int firstUnmoved, int firstComponentOperation, int componentOperationsEnd) {
  for (int i = firstUnmoved; i < changedEntities.Count(); ++i) {
    const EntityId entityId = changedEntities[i];
    entityDataList.RoundOf(entityId.idx) = 0;
    const Archetype* const archetype = entityDataList[entityId.idx].archetype;
    EntitySets& sets = entityDataList.SetsOf(entityId.idx);
    // The archetype is the record of what the entity really has; without one, it has nothing.
    if (archetype) {
      sets = {archetype->componentBitSet, archetype->tagBitSet};
    } else {
      sets.componentBitSet.ClearAll();
      sets.tagBitSet.ClearAll();
    }
  }
  // True for slots put back above and for slots that never joined, such as one whose first
  // operation failed to resolve.
  const auto kept = [&](int slot) { return entityDataList.RoundOf(slot) != roundNumber; };
  for (int op = firstComponentOperation; op < componentOperationsEnd; ++op) {
    ComponentOperation& operation = delayedComponentOperations[op];
    if (kept(operation.entityId.idx)) operation.componentValue = ComponentOperation::nothing;
  }
  // Newest first, so that a box changed twice ends with its oldest value: with a, then b, then c
  // in it, the records hold a and b, and writing b and then a restores a.
  for (auto change = asideChanges.rbegin(); change != asideChanges.rend(); ++change) {
    if (!kept(change->slot)) continue;
    const auto aside = disabledComponents.find(change->slot);  // Its box is there: only the round forgets boxes.
    if (aside == disabledComponents.end()) continue;
    if (const auto box = aside->second.find(change->componentId); box != aside->second.end()) {
      box->second = std::move(change->before);
    }
  }
}

// Empties the box for a new value and records the old one for KeepUnmoved. Room for the record is
// made first, so that once the value has left the box, nothing can fail before it is recorded.
std::any& World::ChangeAside(int slot, int componentId) {
  if (asideChanges.size() == asideChanges.capacity()) {
    asideChanges.reserve(std::max<std::size_t>(8, 2 * asideChanges.size()));
  }
  std::any& box = disabledComponents[slot][componentId];
  asideChanges.push_back({slot, componentId, std::move(box)});
  // A moved-from `std::any` is not sure to be empty.
  box.reset();
  return box;
}

// Ends the chance to undo. Boxes that the round left without a value go, and so do slots without
// boxes; a box recorded twice is simply not found the second time.
void World::ForgetAsideChanges() {
  for (const AsideChange& change : asideChanges) {
    const auto aside = disabledComponents.find(change.slot);
    if (aside == disabledComponents.end()) continue;
    const auto box = aside->second.find(change.componentId);
    if (box != aside->second.end() && !box->second.has_value()) aside->second.erase(box);
    if (aside->second.empty()) disabledComponents.erase(aside);
  }
  asideChanges.clear();
}

// Rewrites one entry of the queue in place: enabling becomes the addition of the put-aside value,
// disabling becomes a removal, and either becomes nothing when there is no value to work on.
void World::ResolveDisabling(int firstOperationIdx, int operationIdx) {
  ComponentOperation& operation = delayedComponentOperations[operationIdx];
  // Copies, which keep the kind after the entry itself is rewritten below.
  const auto [entityId, kind, componentId] = operation;
  if (kind == ComponentOperation::enabling) {
    const std::any* const aside = FindAside(entityId.idx, componentId);
    if (!aside) {
      operation.componentValue = ComponentOperation::nothing;
      return;
    }
    IComponentPool& values = QueuedValues(componentId);
    values.AddCopy(*aside);
    try {
      // After the copy, because `aside` points into the very box that this empties.
      ChangeAside(entityId.idx, componentId);
    } catch (...) {
      values.SwapAndRemoveComponentMoved(values.NumberOfComponents() - 1);
      throw;
    }
    // From here on the entry reads as an ordinary addition, also for a later disabling that
    // searches backwards.
    operation.componentValue = values.NumberOfComponents() - 1;
    return;
  }
  if (kind != ComponentOperation::disabling) return;

  // The value to put aside: that of the latest queued addition of the component, or else that of its row.
  // Captured by name: clang 14 cannot capture structured bindings.
  const auto putAside = [&, entity = entityId.idx, component = componentId](std::any copy) {
    // The value is stored before the entry becomes a removal; if storing fails, the entry stays at
    // nothing.
    ChangeAside(entity, component) = std::move(copy);
    operation.componentValue = ComponentOperation::removal;
  };
  operation.componentValue = ComponentOperation::nothing;
  // Goes back no further than this round, since earlier rounds have been applied. With an addition
  // in row 4 followed by a disabling, the value of row 4 is put aside.
  for (int i = operationIdx - 1; i >= firstOperationIdx; --i) {
    const ComponentOperation& earlier = delayedComponentOperations[i];
    if (earlier.entityId != entityId || earlier.componentId != componentId ||
        earlier.componentValue == ComponentOperation::nothing) {
      continue;
    }
    if (earlier.componentValue == ComponentOperation::removal) return;  // Absent by then.
    return putAside(queuedValues[componentId]->Get(earlier.componentValue));
  }
  // The moves of this round are still to come, so the entity's current row holds the value it had
  // before the round.
  const EntityData& slot = entityDataList[entityId.idx];
  if (IComponentPool* pool = slot.archetype ? slot.archetype->GetComponentPool(componentId) : nullptr) {
    putAside(pool->Get(slot.archetypeIdx));
  }
}

void World::EmptyQueues() {
  for (const auto& values : queuedValues) {
    // The pools themselves stay for the next use; only their rows go.
    if (values && values->NumberOfComponents() > 0) values->RemoveAll();
  }
  delayedComponentOperations.Clear();
  delayedTagOperations.Clear();
  destroyedEntities.Clear();
  changedEntities.Clear();
  anyQueued = false;
  // They are positions in the queues just cleared, so they start over with them.
  markedDestructions = markedComponentOperations = markedTagOperations = 0;
  // A new epoch voids all marks at once without a visit to the slots.
  if (++queueEpoch == 0) [[unlikely]] {  // Marks of an earlier round of the counter must not read as current.
    for (int idx = 0; idx < entityDataList.Count(); ++idx) entityDataList.MarkOf(idx) = 0;
    queueEpoch = 1;
  }
  // Last, so that nothing that runs while the values are destroyed can start to apply the queues
  // again.
  applyingQueues = false;
}

}  // namespace Pelko::Ecs
