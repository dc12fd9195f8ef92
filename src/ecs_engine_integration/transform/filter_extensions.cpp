/*
 * Searches a filter's entities in a single pass, either for the one with the smallest distance or
 * for those that meet a condition. The position overloads of GetClosest supply a squared distance
 * to the general one. The listing functions all end in MatchNonAlloc, which does the writing;
 * Match and Entities only give it a vector to write into.
 */
#include "ecs_engine_integration/transform/filter_extensions.h"

#include <limits>

#include "ecs_engine_integration/transform/entity_extensions.h"

namespace Pelko::PelkoEcsEngineIntegration {

using namespace platform;
using Ecs::Entity;
using Ecs::FilterBase;

Entity GetClosest(const FilterBase& filter, const DistanceFunction& distanceFunction) {
  Entity best = Entity::Null;
  float bestDistance = std::numeric_limits<float>::max();
  filter.ForEachWithoutLock([&](Entity entity) {
    // The strict comparison means that a NaN or infinite distance is never taken, so Entity::Null
    // can come back for a filter that has entities. With distances 4, 1, 1 the second entity wins.
    if (const float distance = distanceFunction(entity); distance < bestDistance) {
      best = entity;
      bestDistance = distance;
    }
  });
  return best;
}

Entity GetClosest(const FilterBase& filter, const Vector3& pos) {
  // Squared lengths sort in the same order as lengths, so the square root is spared.
  return GetClosest(filter, [&](Entity entity) { return LengthSquared(GetTransform(entity).Position() - pos); });
}

Entity GetClosest(const FilterBase& filter, const Vector2& pos) {
  return GetClosest(filter,
                    [&](Entity entity) { return LengthSquared(Vector2(GetTransform(entity).Position()) - pos); });
}

std::vector<Entity> Match(const FilterBase& filter, const Condition& condition) {
  // MatchNonAlloc writes only into elements that exist, so the vector starts with room for every
  // entity and is then cut. With 10 entities and 3 matches it goes from 10 elements to 3.
  std::vector<Entity> matches(static_cast<std::size_t>(filter.NumberOfEntities()));
  matches.resize(static_cast<std::size_t>(MatchNonAlloc(filter, condition, matches)));
  return matches;
}

std::vector<Entity> Entities(const FilterBase& filter) {
  return Match(filter, [](Entity) { return true; });
}

int MatchNonAlloc(const FilterBase& filter, const Condition& condition, std::span<Entity> results) {
  std::size_t written = 0;
  filter.ForEachWithoutLock([&](Entity entity) {
    // The room is tested first, so once the span is full the condition is no longer called, though
    // the pass still visits the remaining entities.
    if (written < results.size() && condition(entity)) results[written++] = entity;
  });
  return static_cast<int>(written);
}

int EntitiesNonAlloc(const FilterBase& filter, std::span<Entity> results) {
  return MatchNonAlloc(
      filter, [](Entity) { return true; }, results);
}

}  // namespace Pelko::PelkoEcsEngineIntegration
