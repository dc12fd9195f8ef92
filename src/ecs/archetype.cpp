/*
 * Builds the storage for each distinct pair of component and tag sets and finds it again in a hash
 * table with chained nodes. A lookup picks a bucket from both sets, walks its chain and, without a
 * match, builds an archetype, gives its pools the registered hooks and only then links it. An
 * archetype's room is the least that its entity list and pools hold, so it is worked out again
 * after a resize, even a failed one.
 */
#include "ecs/archetype.h"

#include <algorithm>

#include <fmt/core.h>

namespace Pelko::Ecs {

Archetype::Archetype(const BitSet& componentBitSet, const BitSet& tagBitSet, int number)
    : componentBitSet(componentBitSet),
      tagBitSet(tagBitSet),
      componentIds(componentBitSet.Iterate()),
      poolsById(static_cast<std::size_t>(ComponentIdManager::NumberOfComponents())) {
  for (const int id : componentIds) {
    IComponentPool& pool = *componentPools.emplace_back(ComponentIdManager::GetComponentPoolType(id)());
    // The stagger must be set before the pool has a page. For the second pool of archetype 2 it is
    // (2 * 17 + 1 * 4) * 64 = 2432 bytes.
    pool.PlacePages(PoolPages::Stagger(number, static_cast<int>(componentPools.size()) - 1));
    poolsById.at(id) = &pool;
    defaultMayThrow |= pool.DefaultMayThrow();
  }
}

void Archetype::Resize(int newCapacity) {
  if (IsLocked()) throw std::logic_error("an archetype was resized during an iteration over it");
  try {
    entities.Resize(newCapacity);
    for (const auto& pool : componentPools) pool->Resize(newCapacity);
  } catch (...) {
    NoteRoom();
    throw;
  }
  NoteRoom();
}

void Archetype::NoteRoom() {
  if (defaultMayThrow) return;
  room = entities.Capacity();
  // With one pool at 192 rows and another that stopped at 64, the room is at most 64.
  for (const auto& pool : componentPools) room = std::min(room, pool->Room());
}

std::string Archetype::ToString() const {
  return fmt::format("Comp({}) - Tag({})", ComponentIdManager::GetComponentNames(componentIds),
                     TagIdManager::GetTagNames(tagBitSet.Iterate()));
}

ArchetypeMap::ArchetypeMap()
    : customResetMap({}, ComponentIdManager::NumberOfComponents()),
      customAssignMap({}, ComponentIdManager::NumberOfComponents()) {}

std::size_t ArchetypeMap::BucketOf(const BitSet& componentBitSet, const BitSet& tagBitSet) const {
  // Component ids 1 and 33 both hash to 2, as the words are folded, so a bucket can mix sets and
  // the searches compare them in full.
  const std::uint32_t hash = CombineHashes(CombineHashes(0, BitSet::Hash(componentBitSet)), BitSet::Hash(tagBitSet));
  return hash % buckets.size();
}

Archetype* ArchetypeMap::FindIn(const std::unique_ptr<Node>& bucket, const BitSet& componentBitSet,
                                const BitSet& tagBitSet) {
  for (Node* node = bucket.get(); node; node = node->next.get()) {
    if (node->archetype.HasSets(componentBitSet, tagBitSet)) return &node->archetype;
  }
  return nullptr;
}

Archetype& ArchetypeMap::FindOrCreate(const BitSet& componentBitSet, const BitSet& tagBitSet, bool& created) {
  std::unique_ptr<Node>* link = &buckets[BucketOf(componentBitSet, tagBitSet)];
  while (*link && !(*link)->archetype.HasSets(componentBitSet, tagBitSet)) link = &(*link)->next;
  if (!*link) {
    // Whole before it is linked, so that an archetype that fails to be made leaves no trace.
    std::unique_ptr<Node> node(new Node{Archetype(componentBitSet, tagBitSet, numberOfArchetypes)});
    HandOutHooks(node->archetype);
    *link = std::move(node);
    ++numberOfArchetypes;
    created = true;
  }
  return (*link)->archetype;
}

void ArchetypeMap::Drop(Archetype& archetype) {
  // A cache left pointing here would make the next `GetArchetype` read a destroyed archetype.
  if (cachedArchetype == &archetype) cachedArchetype = nullptr;
  std::unique_ptr<Node>* link = &buckets[BucketOf(archetype.componentBitSet, archetype.tagBitSet)];
  while (*link && &(*link)->archetype != &archetype) link = &(*link)->next;
  // The rest of the chain is moved out before the node is destroyed, so later nodes survive.
  if (*link) *link = std::move((*link)->next);
}

bool ArchetypeMap::AnyLocked() const {
  for (const std::unique_ptr<Node>& bucket : buckets) {
    for (const Node* node = bucket.get(); node; node = node->next.get()) {
      if (node->archetype.IsLocked()) return true;
    }
  }
  return false;
}

// A hook of the wrong type throws here, before `FindOrCreate` links the node, which leaves the map
// as it was.
void ArchetypeMap::HandOutHooks(Archetype& archetype) const {
  for (const int id : archetype.componentIds) {
    IComponentPool& pool = *archetype.GetComponentPool(id);
    if (const std::any& hook = customResetMap.Get(id); hook.has_value()) {
      pool.SetCustomReset(hook);
      archetype.hasResetHooks = true;
    }
    if (const std::any& hook = customAssignMap.Get(id); hook.has_value()) {
      pool.SetCustomAssign(hook);
      archetype.hasAssignHooks = true;
    }
  }
}

}  // namespace Pelko::Ecs
