#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "containers/dynamic_array.h"
#include "ecs/bit_set.h"
#include "ecs/component_pool.h"
#include "ecs/entity.h"
#include "ecs/unique_id_dic.h"

namespace Pelko::Ecs {

/// The entities that have exactly one set of components and tags. Row r of every pool belongs to `entities[r]`.
class Archetype {
 public:
  /// `number` tells the archetype from the world's others, and its pools' pages lie by it (`PoolPages::Stagger`).
  Archetype(const BitSet& componentBitSet, const BitSet& tagBitSet, int number);

  /// Null when the archetype lacks the component.
  IComponentPool* GetComponentPool(int componentId) const {
    return poolsById.at(static_cast<std::size_t>(componentId));
  }

  template <ComponentType T>
  ComponentPool<T>* GetComponentPool() const {
    return static_cast<ComponentPool<T>*>(poolsById[static_cast<std::size_t>(ComponentId<T>::Get())]);
  }

  bool HasSets(const BitSet& components, const BitSet& tags) const {
    return componentBitSet.IsSame(components) && tagBitSet.IsSame(tags);
  }

  /// Whether one more entity joins without an allocation, and without a default value that may fail to be made.
  bool HasRoom() const { return entities.Count() < room; }
  /// Takes note of the room that the entity list and every pool have made, after they grew or shrank; never while a
  /// default value may fail to be made, since each entity that joins needs one made for it first.
  void NoteRoom();

  /// Throws while the archetype is being iterated.
  void Resize(int newCapacity);
  std::string ToString() const;

  // While it is locked its entities stay. Others may still join.
  void Lock() { ++lockCounter; }
  void Unlock() { --lockCounter; }
  bool IsLocked() const { return lockCounter > 0; }

  // Whether a value that leaves, or one that is stored, may run a hook.
  bool HasResetHooks() const { return hasResetHooks; }
  bool HasAssignHooks() const { return hasAssignHooks; }

  const BitSet componentBitSet;
  const BitSet tagBitSet;
  DynamicArray<Entity> entities{32};
  const std::vector<int> componentIds;  ///< Ascending, and parallel to the pools.
  std::vector<std::unique_ptr<IComponentPool>> componentPools;

 private:
  friend class ArchetypeMap;

  std::vector<IComponentPool*> poolsById;
  /// The entities that the entity list and every pool hold without an allocation: a pool whose page failed to be
  /// made lags behind the others.
  int room = 0;
  int lockCounter = 0;
  bool hasResetHooks = false;
  bool hasAssignHooks = false;
  bool defaultMayThrow = false;  ///< Whether the default value of one of its components may fail to be made.
};

/// Owns a world's archetypes, and gives each new one the hooks that are registered at that moment.
class ArchetypeMap {
 public:
  ArchetypeMap();

  Archetype& GetArchetype(const BitSet& componentBitSet, const BitSet& tagBitSet, bool& newArchetypeGenerated) {
    newArchetypeGenerated = false;
    if (!cachedArchetype || !cachedArchetype->HasSets(componentBitSet, tagBitSet)) {
      cachedArchetype = &FindOrCreate(componentBitSet, tagBitSet, newArchetypeGenerated);
    }
    return *cachedArchetype;
  }

  /// Whether `archetype` is one of this map's.
  bool Holds(const Archetype& archetype) const {
    const std::unique_ptr<Node>& bucket = buckets[BucketOf(archetype.componentBitSet, archetype.tagBitSet)];
    return FindIn(bucket, archetype.componentBitSet, archetype.tagBitSet) == &archetype;
  }

  /// Whether an iteration or a change holds one of the archetypes.
  bool AnyLocked() const;
  /// Forgets a new archetype that no entity has joined, whose creation could not be completed.
  void Drop(Archetype& archetype);

  // By component id.
  UniqueIdDic<std::any> customResetMap;
  UniqueIdDic<std::any> customAssignMap;

 private:
  struct Node {
    Archetype archetype;
    std::unique_ptr<Node> next;
  };

  std::size_t BucketOf(const BitSet& componentBitSet, const BitSet& tagBitSet) const;
  static Archetype* FindIn(const std::unique_ptr<Node>& bucket, const BitSet& componentBitSet, const BitSet& tagBitSet);
  Archetype& FindOrCreate(const BitSet& componentBitSet, const BitSet& tagBitSet, bool& created);
  void HandOutHooks(Archetype& archetype) const;

  std::array<std::unique_ptr<Node>, 128> buckets;
  Archetype* cachedArchetype = nullptr;
  int numberOfArchetypes = 0;
};

}  // namespace Pelko::Ecs
