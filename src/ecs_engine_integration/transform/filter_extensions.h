#pragma once

#include <functional>
#include <span>
#include <vector>

#include "ecs/filter.h"
#include "platform/math/vector.h"

namespace Pelko::PelkoEcsEngineIntegration {

// None of these locks the filter, so their functions must only read.

using DistanceFunction = std::function<float(Ecs::Entity)>;
using Condition = std::function<bool(Ecs::Entity)>;

// Entity::Null for an empty filter; on a tie, the entity met first.
Ecs::Entity GetClosest(const Ecs::FilterBase& filter, const DistanceFunction& distanceFunction);
Ecs::Entity GetClosest(const Ecs::FilterBase& filter, const platform::Vector3& pos);
/// By x and y alone.
Ecs::Entity GetClosest(const Ecs::FilterBase& filter, const platform::Vector2& pos);

std::vector<Ecs::Entity> Match(const Ecs::FilterBase& filter, const Condition& condition);
std::vector<Ecs::Entity> Entities(const Ecs::FilterBase& filter);

// These write as many as fit, and return that number.
int MatchNonAlloc(const Ecs::FilterBase& filter, const Condition& condition, std::span<Ecs::Entity> results);
int EntitiesNonAlloc(const Ecs::FilterBase& filter, std::span<Ecs::Entity> results);

}  // namespace Pelko::PelkoEcsEngineIntegration
