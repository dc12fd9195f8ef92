/*
 * Describes and counts what a query matches, and brackets each iteration with Lock and Unlock.
 * Lock records every archetype's entity count in a buffer chosen by the process-wide nesting
 * depth, and the walk visits that many rows. Unlock must receive the same snapshot, innermost
 * iteration first.
 */
#include "ecs/filter.h"

#include "platform/core/log.h"

namespace Pelko::Ecs {
namespace {

constexpr std::size_t NumberOfEntitiesBufferSize = 512;

/// How many iterations are under way, over all filters and worlds of the process: the depth of the next snapshot.
std::size_t lockCounter = 0;

/// A snapshot's storage for each depth. The arrays stay in place when the list of them grows.
std::vector<std::vector<int>> numberOfEntitiesBuffer;

std::string Describe(const ComponentMask& mask, std::string_view format) {
  // Both callers' formats depend on this order: included components, excluded components, included
  // tags, excluded tags.
  return fmt::format(fmt::runtime(format), ComponentIdManager::GetComponentNames(mask.includeComponentSet.Iterate()),
                     ComponentIdManager::GetComponentNames(mask.excludeComponentSet.Iterate()),
                     TagIdManager::GetTagNames(mask.includeTagSet.Iterate()),
                     TagIdManager::GetTagNames(mask.excludeTagSet.Iterate()));
}

}  // namespace

int Query::NumberOfEntities() const {
  int count = 0;
  for (const Archetype* archetype : archetypes) count += archetype->entities.Count();
  return count;
}

std::string Query::ToString() const {
  return Describe(componentMask, "Comp({}) - Exclude({}) - Tag({}) - Exclude({})");
}

std::string FilterBase::ToString() const {
  return Describe(query->componentMask, "Filter<{}>.Exclude<{}>.Tag<{}>.Exclude<{}>");
}

void FilterBase::DestroyAll() const {
  ForEachEntity([](Entity entity) { entity.Destroy(); });
}

void FilterBase::Init() { lockCounter = 0; }

FilterBase::Snapshot FilterBase::Lock() const {
  if (!world) throw std::logic_error(ToString() + " has no world");
  if (lockCounter >= numberOfEntitiesBuffer.size()) {
    // Depth 0 makes two buffers, depth 2 makes six. Outer snapshots point into the inner arrays,
    // which survive the move.
    numberOfEntitiesBuffer.resize(2 * (lockCounter + 1), std::vector<int>(NumberOfEntitiesBufferSize));
  }

  std::vector<int>& counts = numberOfEntitiesBuffer[lockCounter];
  const std::vector<Archetype*>& archetypes = query->archetypes;
  if (counts.size() < archetypes.size()) {
    platform::Log::Info("[Zarnok] Don't you think you have too many archetypes: {0} : {1}", query->ToString(),
                        archetypes.size());
    // No running iteration uses this depth's array, so it may move: 513 archetypes give 1026
    // counts.
    counts.resize(2 * archetypes.size());
  }

  // The buffers grow before this point because Locked calls Lock outside its try block: a failed
  // allocation there leaves no depth or lock to undo.
  ++lockCounter;
  world->BeginLoop();
  for (std::size_t a = 0; a < archetypes.size(); ++a) {
    archetypes[a]->Lock();
    counts[a] = archetypes[a]->entities.Count();
  }
  // The span covers the archetypes locked here, not the whole buffer, so Unlock releases exactly
  // those even if the query has gained more since.
  return {counts.data(), archetypes.size()};
}

void FilterBase::Unlock(Snapshot snapshot) const {
  --lockCounter;
  for (std::size_t a = 0; a < snapshot.size(); ++a) query->archetypes[a]->Unlock();
  // The reference is tested again because the callback may have ended the world, leaving nothing
  // to call EndLoop on.
  if (!world) [[unlikely]] {
    World::DropEndedWorlds();
    throw std::logic_error(ToString() + ": its world ended during an iteration over it");
  }
  if (lockCounter == 0) World::DropEndedWorlds();
  world->EndLoop();
}

}  // namespace Pelko::Ecs
