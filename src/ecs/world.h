#pragma once

#include <exception>
#include <map>
#include <memory>
#include <vector>

#include "ecs/archetype.h"
#include "ecs/entity_data.h"
#include "ecs/query.h"

namespace Pelko::Ecs {

/// Owns a level's entities and their components. Dropping it runs no hook.
///
/// A structural change (adding or removing a component or tag, destroying) is complete when the call returns, unless
/// the entity's archetype is being iterated, or earlier changes to the entity are still queued. Then it is queued, and
/// the entity reads as before until the last iteration over this world ends. The changes to one entity take effect in
/// the order in which they were made. A change to a dead entity does nothing; one through a handle that this world
/// never handed out (a slot outside its table, a negative generation or one newer than its slot's) throws.
///
/// A change that fails for a default value, a copy or an allocation leaves the world as it was: every entity's
/// components, tags, archetype and values, and what is set aside for it. A change that fails to be queued is not
/// queued. When the queues fail to apply, every entity that has not moved yet keeps its components, tags, values and
/// what is set aside, every one that has moved has all of its changes, and the rest of the queues is dropped.
///
/// A reset hook runs while its entity is still whole; an assign hook once the value's row is in place. A hook may read
/// and change any entity but its own: changing its own throws. What it changes in the archetypes of the change at work
/// waits, and is applied before that change returns, or when the last iteration over the world ends. A hook that
/// throws does not stop the change that ran it; the change completes, and then the first exception is rethrown.
/// When the change itself fails after its hooks ran (its move cannot make room for the entities that they added to
/// its target, say), what they queued is applied all the same, before it returns or when the last iteration ends, or
/// dropped should that fail too; and the change throws its own failure in place of theirs. Nothing of it is left for
/// a later call to apply or throw.
class World final : public platform::Object {
 public:
  explicit World(int entityCapacity);
  /// Ending it during one of its own iterations, or inside one of its hooks, is refused: the iteration, or the change
  /// that ran the hook, fails as it ends, and the archetypes stay until then.
  ~World() override;

  /// Filters see it from its first component or tag on.
  Entity NewEntity();
  void DestroyEntity(EntityId entityId);
  bool IsEntityAlive(EntityId entity) const { return entityDataList.LiveSlot(entity) != nullptr; }
  Archetype* GetArchetype(EntityId entity) const;
  int GetNumberOfEntities() const { return entityDataList.NumberInUse(); }

  /// Logs an error for each living entity that carries nothing.
  void CheckLeakedEntities() const;

  /// For a component that the entity has, this is a plain assignment; queued, it goes through the assign hook.
  template <ComponentType T>
  void AddComponent(EntityId entityId, T componentValue) {
    const int componentId = ComponentId<T>::Get();
    if (!IsChangeable(entityId)) return;
    CheckNoHookHandles(entityId);
    if (IsLocked(entityId)) {
      // The value first, so that an addition whose value fails to be stored is not queued.
      auto& values = static_cast<ComponentPool<T>&>(QueuedValues(componentId));
      delayedComponentOperations.Reserve(delayedComponentOperations.Count() + 1);
      values.Append(std::move(componentValue));
      Queue({entityId, values.NumberOfComponents() - 1, componentId});
    } else {
      AddNow(entityId, std::move(componentValue));
    }
  }

  template <ComponentType T>
  void RemoveComponent(EntityId entityId) {
    RemoveComponent(entityId, ComponentId<T>::Get());
  }

  /// Throws when the entity is dead or lacks it.
  template <ComponentType T>
  T& GetComponent(EntityId entity) {
    const EntityData* slot = entityDataList.LiveSlot(entity);
    ComponentPool<T>* pool = slot && slot->archetype ? slot->archetype->GetComponentPool<T>() : nullptr;
    if (!pool) ThrowMissingComponent(entity, ComponentId<T>::Get());
    return (*pool)[slot->archetypeIdx];
  }

  /// Reads the archetype, as GetComponent does, so that the two agree also while a change is under way.
  template <ComponentType T>
  bool HasComponent(EntityId entity) const {
    const EntityData* slot = entityDataList.LiveSlot(entity);
    return slot && slot->archetype && slot->archetype->componentBitSet.IsBitSet(ComponentId<T>::Get());
  }

  template <TagType T>
  void AddTag(EntityId entityId) {
    ChangeTag(entityId, TagId<T>::Get());
  }
  template <TagType T>
  void RemoveTag(EntityId entityId) {
    ChangeTag(entityId, ~TagId<T>::Get());
  }
  template <TagType T>
  bool HasTag(EntityId entity) const {
    const EntityData* slot = entityDataList.LiveSlot(entity);
    return slot && slot->archetype && slot->archetype->tagBitSet.IsBitSet(TagId<T>::Get());
  }

  /// What the next change of a live entity starts from; between changes, its archetype's sets.
  const EntitySets& GetSets(EntityId entity) const {
    if (!IsEntityAlive(entity)) throw std::invalid_argument("the sets of an entity that is not alive were asked for");
    return entityDataList.SetsOf(entity.idx);
  }

  /// Puts a copy of the value aside and removes the component, hooks and all; enabling adds the copy back. Queued,
  /// the copy is taken when the queue reaches it, so it holds the last value written before then.
  template <ComponentType T>
  void DisableComponent(EntityId entityId) {
    if (!IsChangeable(entityId)) return;
    CheckNoHookHandles(entityId);
    if (IsLocked(entityId)) return Queue({entityId, ComponentOperation::disabling, ComponentId<T>::Get()});
    if (!HasComponent<T>(entityId)) return;
    std::any copy = GetComponent<T>(entityId);
    DisableNow(entityId, ComponentId<T>::Get(), copy);
  }
  template <ComponentType T>
  void EnableComponent(EntityId entityId) {
    if (!IsChangeable(entityId)) return;
    CheckNoHookHandles(entityId);
    if (IsLocked(entityId)) return Queue({entityId, ComponentOperation::enabling, ComponentId<T>::Get()});
    const auto aside = disabledComponents.find(entityId.idx);
    if (aside == disabledComponents.end()) return;
    // Taken out whole, so that it goes back without an allocation when the addition fails.
    auto node = aside->second.extract(ComponentId<T>::Get());
    if (!node) return;
    const platform::Ref<World> self(*this);
    try {
      AddNow(entityId, std::move(std::any_cast<T&>(node.mapped())));
    } catch (...) {
      if (self && !HasComponent<T>(entityId)) aside->second.insert(std::move(node));  // No code of its users ran.
      throw;
    }
    DropEmptyAside(entityId.idx);
  }
  template <ComponentType T>
  bool HasDisabledComponent(EntityId entityId) const {
    return IsEntityAlive(entityId) && FindAside(entityId.idx, ComponentId<T>::Get());
  }

  // Several changes in one move. Every value goes through the assign hook.
  void RemoveComponents(EntityId entityId, std::span<const Type> componentTypes);
  void RemoveTags(EntityId entityId, std::span<const Type> tagTypes);
  void AddComponents(EntityId id, std::span<const std::any> componentValues);
  void AddTags(EntityId id, std::span<const Type> tagTypes);
  void AddComponentsAndTags(EntityId id, std::span<const std::any> componentValues, std::span<const int> componentIds,
                            std::span<const int> tagIds);
  /// Spares the lookup: `archetype` is the one that the entity ends in.
  void AddComponents(EntityId id, std::span<const std::any> componentValues, std::span<const int> componentIds,
                     Archetype& archetype);

  Archetype& CreateArchetype(const BitSet& componentBitSet, const BitSet& tagBitSet);

  // A hook reaches only the archetypes made after it, so set them before the first entity.
  template <ComponentType T>
  void SetCustomReset(typename ComponentPool<T>::CustomReset customReset) {
    using Hook = typename ComponentPool<T>::CustomReset;
    hooksSet |= static_cast<bool>(customReset);
    archetypeMap.customResetMap.Set(ComponentId<T>::Get()) =
        customReset ? Hook([this, hook = std::move(customReset)](T& component) {
          RunHook(ComponentId<T>::Get(), "reset", [&] { hook(component); });
        })
                    : Hook();
  }
  template <ComponentType T>
  void SetCustomAssign(typename ComponentPool<T>::CustomAssign customAssign) {
    using Hook = typename ComponentPool<T>::CustomAssign;
    hooksSet |= static_cast<bool>(customAssign);
    archetypeMap.customAssignMap.Set(ComponentId<T>::Get()) =
        customAssign ? Hook([this, hook = std::move(customAssign)](T& component, const T& value) {
          RunHook(ComponentId<T>::Get(), "assign", [&] { hook(component, value); });
        })
                     : Hook();
  }

  /// Applies the queues: destructions, then each entity's one move to its final sets, then the new values; and again
  /// for what hooks queued meanwhile, until nothing is left. Does nothing while an iteration over the world runs.
  void UnlockComponentOperation();

  // An iteration over the world begins and ends; the end of the last one applies the queues.
  void BeginLoop() { ++activeLoops; }
  void EndLoop() {
    if (--activeLoops == 0) {
      UnlockComponentOperation();
    } else if (anyQueued) {
      MarkWaiting();
    }
  }
  /// Frees what worlds that ended during their own iterations or hooks left, once nothing holds it.
  static void DropEndedWorlds();

  /// Each new archetype is offered to these, in order.
  std::vector<std::shared_ptr<Query>> queries;

 private:
  struct ComponentOperation {
    static constexpr int removal = -1, disabling = -2, enabling = -3, nothing = -4;

    EntityId entityId;
    int componentValue = 0;  // Its row in `queuedValues`, or one of the kinds above.
    int componentId = 0;
  };
  struct TagOperation {
    EntityId entityId;
    int tagId = 0;  // Complemented for a removal.
  };
  struct DestroyOperation {
    EntityId entityId;
  };
  /// A hook at work on a value of `entity`, and the hooks that it runs within.
  struct RunningHook {
    EntityId entity;
    int componentId;
    const char* kind;
    const RunningHook* outer;
  };

  /// While hooks run: the archetypes of the change at work stay as they are, and what the hooks change in them waits.
  class HookGuard {
   public:
    HookGuard(World& world, Archetype& first, Archetype* second)
        : world(world), first(first), second(second == &first ? nullptr : second) {
      ++world.activeLoops;
      first.Lock();
      if (this->second) this->second->Lock();
    }
    /// A hook may have ended the world, whose archetypes then stay until no change or iteration holds them.
    ~HookGuard() {
      first.Unlock();
      if (second) second->Unlock();
      World* const home = world.Get();
      if (!home) [[unlikely]] {
        DropEndedWorlds();
        return;
      }
      --home->activeLoops;
      if (home->anyQueued) home->MarkWaiting();
    }
    HookGuard(const HookGuard&) = delete;
    HookGuard& operator=(const HookGuard&) = delete;

   private:
    platform::Ref<World> world;
    Archetype& first;
    Archetype* second;
  };

  /// Out of line, so that queuing, as in a loop, stays small enough to be inlined there.
  template <ComponentType T>
  [[gnu::noinline]] void AddNow(EntityId entityId, T&& componentValue) {
    if (HasComponent<T>(entityId)) {
      GetComponent<T>(entityId) = std::move(componentValue);
      return;
    }
    auto& pool = static_cast<ComponentPool<T>&>(MoveToGain(entityId, ComponentId<T>::Get()));
    const EntityData& slot = entityDataList[entityId.idx];
    if (slot.archetype->HasAssignHooks()) [[unlikely]] {
      const HookGuard guard(*this, *slot.archetype, nullptr);
      handledEntity = entityId;
      pool.Assign(slot.archetypeIdx, std::move(componentValue));
    } else {
      pool[slot.archetypeIdx] = std::move(componentValue);
    }
    Complete();
  }

  /// Once the hook has ended the world, nothing of it is touched: the change fails on the way out.
  template <class Call>
  void RunHook(int componentId, const char* kind, const Call& call) {
    const RunningHook hook{handledEntity, componentId, kind, runningHooks};
    const platform::Ref<World> self(*this);
    runningHooks = &hook;
    try {
      call();
    } catch (...) {
      if (!self) throw;
      if (!hookFailure) hookFailure = std::current_exception();
    }
    if (!self) [[unlikely]]
      ThrowEndedInHook(componentId, kind);
    runningHooks = hook.outer;
  }
  [[noreturn]] static void ThrowEndedInHook(int componentId, const char* kind);
  /// Throws when a running hook handles a value of the entity.
  void CheckNoHookHandles(EntityId entityId) {
    if (runningHooks) [[unlikely]]
      ThrowIfHookHandles(entityId);
  }
  void ThrowIfHookHandles(EntityId entityId);
  /// At the end of a change, unless it was made from inside a hook.
  void RethrowHookFailure() {
    if (hookFailure && !runningHooks) [[unlikely]]
      std::rethrow_exception(std::exchange(hookFailure, nullptr));
  }

  /// False for a dead entity; throws for a handle never handed out.
  bool IsChangeable(EntityId entityId) const {
    if (IsEntityAlive(entityId)) return true;
    if (!entityDataList.CouldHaveHandedOut(entityId)) [[unlikely]]
      ThrowNeverHandedOut(entityId);
    return false;
  }
  [[noreturn]] void ThrowNeverHandedOut(EntityId entityId) const;

  /// Whether a change must be queued.
  bool IsLocked(EntityId entityId) const {
    const Archetype* archetype = entityDataList[entityId.idx].archetype;
    return (archetype && archetype->IsLocked()) || (anyQueued && entityDataList.MarkOf(entityId.idx) == queueEpoch);
  }
  void Queue(ComponentOperation operation) {
    delayedComponentOperations.Add(operation);
    anyQueued = true;
  }
  /// Marks the entities of what was queued since the last call, so that their next changes wait too. An entity needs
  /// its mark only once its archetype may be unlocked while its changes wait: after a loop or a change whose hooks ran
  /// ends inside another, and while the queues apply.
  void MarkWaiting();
  /// The end of a change: what its hooks queued is applied, unless an iteration runs, and then their failure thrown.
  void Complete() {
    if ((anyQueued && activeLoops == 0) || hookFailure) [[unlikely]]
      CompleteSlowly();
  }
  void CompleteSlowly();

  /// The values queued for the component.
  IComponentPool& QueuedValues(int componentId);
  bool HasComponent(EntityId entity, int componentId) const {
    const EntityData* slot = entityDataList.LiveSlot(entity);
    return slot && slot->archetype && slot->archetype->componentBitSet.IsBitSet(componentId);
  }

  // What is set aside. An empty box, which a queued round leaves while it applies, reads as nothing set aside.
  const std::any* FindAside(int slot, int componentId) const;
  /// Puts `copy` aside and removes the component; `copy` then holds what was aside before.
  void DisableNow(EntityId entityId, int componentId, std::any& copy);
  /// Forgets the slot's entry once nothing is aside in it.
  void DropEmptyAside(int slot);
  /// Returns the pool in which the entity now has a row to fill.
  IComponentPool& MoveToGain(EntityId entityId, int componentId);
  void RemoveComponent(EntityId entityId, int componentId);
  void ChangeTag(EntityId entityId, int tagIdOrComplement);
  void MoveAndStore(EntityId id, Archetype& archetype, std::span<const std::any> componentValues,
                    std::span<const int> componentIds);
  /// Moves the entity into the archetype of these sets; the slot's sets stay, for the caller to edit once the move is
  /// done. They may lie in the slot table, since finding an archetype makes no entity; only the move's hooks may move
  /// the slots.
  void MoveInto(EntityId entityId, const BitSet& components, const BitSet& tags);
  /// Moves the entity into the archetype of `target`, and then gives its slot these sets. `target` must not lie in the
  /// slot table. The caller edits it in place, so that the move reads it as it was written: a copy of a set just
  /// edited waits for the edit to reach memory.
  void MoveTo(EntityId entityId, const EntitySets& target);
  /// Either completes, or fails before the first row moves; failing after the reset hooks ran, it settles what they
  /// left first.
  void ChangeArchetype(EntityId entityId, Archetype& newArchetype);
  /// For a change that fails after its hooks ran: what they queued is applied, unless an iteration runs or the queues
  /// are being applied, and dropped when that fails; the failure of a hook is forgotten.
  void SettleFailedChange();
  /// Makes every allocation and default value that a move needs.
  static void PrepareMove(const Archetype* from, Archetype& to);
  /// The reset hooks of the entity's values that `staying` lacks, in ascending id order, before any row moves.
  void RunResets(EntityId entityId, Archetype& leaving, Archetype* staying);
  void RemoveRow(Archetype& archetype, int row);
  void DestroyNow(EntityId entityId);
  void UpdateQueries(Archetype& newArchetype);
  void ApplyQueues();
  /// One round: the operations from the given positions of the queues on.
  void ApplyRound(int firstDestruction, int firstComponentOperation, int firstTagOperation);
  /// Lists the entity among those that the round moves, once.
  void JoinRound(EntityId entityId) {
    std::uint32_t& round = entityDataList.RoundOf(entityId.idx);
    if (round == roundNumber) return;
    round = roundNumber;
    changedEntities.Add(entityId);
  }
  /// After the round failed: the entities from `changedEntities[firstUnmoved]` on, which have not moved, keep their
  /// sets and what is set aside, and drop the component operations of this round.
  void KeepUnmoved(int firstUnmoved, int firstComponentOperation, int componentOperationsEnd);
  /// The values of the queued additions to the entities that have the component now, through the assign hooks.
  void StoreValues(int firstComponentOperation, int componentOperationsEnd);
  /// Turns a queued disabling or enabling into the removal or addition that it amounts to at this point. What it sets
  /// aside, or takes, is noted in `asideChanges`, so that it can be undone.
  void ResolveDisabling(int firstOperationIdx, int operationIdx);
  /// Notes what the round changes in what is set aside, and returns the box to change, now empty.
  std::any& ChangeAside(int slot, int componentId);
  /// Once the round is over: forgets its notes, and the boxes that it left empty.
  void ForgetAsideChanges();
  void EmptyQueues();
  [[noreturn]] void ThrowMissingComponent(EntityId entity, int componentId);

  EntityDataList entityDataList;
  ArchetypeMap archetypeMap;
  DynamicArray<ComponentOperation> delayedComponentOperations;
  DynamicArray<TagOperation> delayedTagOperations;
  DynamicArray<DestroyOperation> destroyedEntities;
  DynamicArray<EntityId> changedEntities;
  std::vector<std::unique_ptr<IComponentPool>> queuedValues;  // By component id, so that queuing boxes nothing.
  std::map<int, std::map<int, std::any>> disabledComponents;  // By slot, then by component id.
  /// What the round at work changed in `disabledComponents`: each box as it was before.
  struct AsideChange {
    int slot;
    int componentId;
    std::any before;
  };
  std::vector<AsideChange> asideChanges;
  std::uint32_t roundNumber = 0;  ///< Of the round at work; slots that it moves are marked with it.
  bool applyingQueues = false;
  bool anyQueued = false;
  bool hooksSet = false;  ///< Whether any code of the world's users may run while the queues apply.
  // How far MarkWaiting has come in each queue.
  int markedDestructions = 0, markedComponentOperations = 0, markedTagOperations = 0;
  std::uint32_t queueEpoch = 1;  ///< The mark of slots whose changes wait; the next one when the queues are empty.
  /// The iterations over this world that have not ended, each change whose hooks run counting as one.
  int activeLoops = 0;
  /// The entity whose value the next hook is given; set before each hook, since hooks change other entities.
  EntityId handledEntity;
  const RunningHook* runningHooks = nullptr;
  std::exception_ptr hookFailure;  ///< The first exception of a hook, until its change is complete.
};

std::vector<int> ComponentIdsOf(std::span<const std::any> componentValues);
std::vector<int> TagIdsOf(std::span<const Type> tagTypes);

inline Entity::Entity(World& world, int idx, int generationId) : id{idx, generationId}, world(world) {}

inline bool Entity::IsAlive() const {
  const World* home = world.Get();
  return home && home->IsEntityAlive(id);
}

inline World* Entity::Home() const {
  if (world.Id().slot == 0) ThrowUnreadable();
  return world.Get();
}

template <ComponentType T>
void Entity::AddComponent(T componentValue) const {
  if (World* home = Home()) home->AddComponent(id, std::move(componentValue));
}

template <ComponentType T>
void Entity::RemoveComponent() const {
  if (World* home = Home()) home->RemoveComponent<T>(id);
}

template <ComponentType T>
T& Entity::GetComponent() const {
  World* home = world.Get();
  if (!home) ThrowUnreadable();
  return home->GetComponent<T>(id);
}

template <ComponentType T>
bool Entity::HasComponent() const {
  return Home() && Home()->HasComponent<T>(id);
}

template <TagType T>
void Entity::AddTag() const {
  if (World* home = Home()) home->AddTag<T>(id);
}

template <TagType T>
void Entity::RemoveTag() const {
  if (World* home = Home()) home->RemoveTag<T>(id);
}

template <TagType T>
bool Entity::HasTag() const {
  return Home() && Home()->HasTag<T>(id);
}

template <ComponentType T>
void Entity::DisableComponent() const {
  if (World* home = Home()) home->DisableComponent<T>(id);
}

template <ComponentType T>
void Entity::EnableComponent() const {
  if (World* home = Home()) home->EnableComponent<T>(id);
}

template <ComponentType T>
bool Entity::HasDisabledComponent() const {
  return Home() && Home()->HasDisabledComponent<T>(id);
}

}  // namespace Pelko::Ecs
