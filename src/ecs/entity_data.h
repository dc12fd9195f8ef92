#pragma once

#include <climits>
#include <cstdint>

#include "containers/dynamic_array.h"
#include "ecs/bit_set.h"
#include "ecs/entity.h"

namespace Pelko::Ecs {

class Archetype;

/// One slot of a world: what finding an entity's row reads, kept small so that many slots share a cache line.
struct EntityData {
  /// That of its entity; while the slot is free, the complement of its last entity's, and so negative.
  int generationId = 0;
  int archetypeIdx = 0;
  Archetype* archetype = nullptr;
};
static_assert(sizeof(EntityData) <= 16, "four slots to a cache line");

/// A slot's components and tags: those of its archetype, except while queued changes are being applied.
struct EntitySets {
  BitSet componentBitSet;
  BitSet tagBitSet;
};

/// The slot table, with the slots' sets apart. The slot freed last is handed out first. A slot whose generation has
/// reached the largest int is retired when it is freed, so that no handle to an earlier occupant ever reads alive.
class EntityDataList {
 public:
  EntityDataList(int initCapacity, int freeIndicesInitCapacity)
      : items(initCapacity),
        sets(initCapacity),
        marks(initCapacity),
        rounds(initCapacity),
        freeIndices(freeIndicesInitCapacity) {}

  EntityData& Add(int& idx) {
    if (freeIndices.Count() == 0) [[unlikely]]
      return AddSlot(idx);
    idx = freeIndices.Pop();
    EntityData& slot = items[idx];
    slot.generationId = -slot.generationId;
    return slot;
  }

  void Free(int idx) {
    EntityData& slot = items[idx];
    if (slot.generationId == INT_MAX) [[unlikely]] {
      ++retired;
    } else {
      freeIndices.Add(idx);
    }
    slot = {~slot.generationId, -1, nullptr};
    sets[idx] = blank;
    marks[idx] = 0;
    rounds[idx] = 0;
  }

  /// The slot of a live entity, or null.
  const EntityData* LiveSlot(EntityId id) const {
    if (!InTable(id)) return nullptr;
    const EntityData& slot = items.begin()[id.idx];
    return slot.generationId == id.generationId ? &slot : nullptr;
  }
  /// Whether the handle names a slot of the table with a generation that an entity of the slot has had: not a
  /// negative one, which is what a free or retired slot holds, nor one newer than the slot's.
  bool CouldHaveHandedOut(EntityId id) const {
    if (!InTable(id)) return false;
    const int generation = items.begin()[id.idx].generationId;
    return id.generationId <= (generation >= 0 ? generation : ~generation);
  }

  EntityData& operator[](int i) { return items[i]; }
  const EntityData& operator[](int i) const { return items[i]; }
  EntitySets& SetsOf(int i) { return sets[i]; }
  const EntitySets& SetsOf(int i) const { return sets[i]; }
  /// What the world notes on a slot, 0 when it is handed out; kept apart, since it is written for many slots at once.
  std::uint32_t& MarkOf(int i) { return marks[i]; }
  std::uint32_t MarkOf(int i) const { return marks[i]; }
  /// The queued round that is moving the entity, 0 when it is handed out.
  std::uint32_t& RoundOf(int i) { return rounds[i]; }

  /// Slots ever handed out.
  int Count() const { return items.Count(); }
  int NumberInUse() const { return items.Count() - freeIndices.Count() - retired; }

 private:
  /// Every allocation is made before anything changes, so that freeing a slot never needs one.
  [[gnu::noinline]] EntityData& AddSlot(int& idx) {
    idx = items.Count();
    freeIndices.Reserve(idx + 1);
    sets.Reserve(idx + 1);
    marks.Reserve(idx + 1);
    rounds.Reserve(idx + 1);
    items.Reserve(idx + 1);
    sets.Add() = blank;
    marks.Add() = 0;
    rounds.Add() = 0;
    return items.Add() = {};
  }

  bool InTable(EntityId id) const {
    return static_cast<unsigned>(id.idx) < static_cast<unsigned>(items.Count()) && id.generationId >= 0;
  }

  const EntitySets blank{BitSetFactory::CreateComponentBitSet(), BitSetFactory::CreateTagBitSet()};
  DynamicArray<EntityData> items;
  DynamicArray<EntitySets> sets;
  DynamicArray<std::uint32_t> marks;
  DynamicArray<std::uint32_t> rounds;
  DynamicArray<int> freeIndices;
  int retired = 0;
};

}  // namespace Pelko::Ecs
