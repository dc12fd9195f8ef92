#pragma once

#include "containers/dynamic_array.h"
#include "ecs/bit_set.h"

namespace Pelko::Ecs {

class Archetype;

/// One slot of a world.
struct EntityData {
  /// That of its entity; while the slot is free, the complement of its last entity's, and so negative.
  int generationId = 0;
  int archetypeIdx = 0;
  Archetype* archetype = nullptr;
  // The archetype's sets, except while queued changes are being applied.
  BitSet componentBitSet;
  BitSet tagBitSet;
};

/// The slot table. The slot freed last is handed out first.
class EntityDataList {
 public:
  EntityDataList(int initCapacity, int freeIndicesInitCapacity)
      : items(initCapacity), freeIndices(freeIndicesInitCapacity) {}

  EntityData& Add(int& idx) {
    if (freeIndices.Count() == 0) {
      idx = items.Count();
      return items.Add() = blank;
    }
    idx = freeIndices.Pop();
    EntityData& slot = items[idx];
    slot.generationId = -slot.generationId;
    return slot;
  }

  void Free(int idx) {
    EntityData& slot = items[idx];
    freeIndices.Add(idx);
    slot = {~slot.generationId, -1, nullptr, blank.componentBitSet, blank.tagBitSet};
  }

  EntityData& operator[](int i) { return items[i]; }
  const EntityData& operator[](int i) const { return items[i]; }

  /// Slots ever handed out.
  int Count() const { return items.Count(); }
  int NumberInUse() const { return items.Count() - freeIndices.Count(); }

 private:
  const EntityData blank{.componentBitSet = BitSetFactory::CreateComponentBitSet(),
                         .tagBitSet = BitSetFactory::CreateTagBitSet()};
  DynamicArray<EntityData> items;
  DynamicArray<int> freeIndices;
};

}  // namespace Pelko::Ecs
