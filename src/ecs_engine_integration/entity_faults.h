#pragma once

#include <exception>
#include <unordered_set>
#include <utility>

#include "ecs/entity.h"

namespace Pelko::PelkoEcsEngineIntegration {

/// Keeps one entity's faulty data from stopping a system's pass: the pass handles every other entity, and then the
/// system throws the first fault. Each entity is reported once, and skipped by every later pass.
class EntityFaults {
 public:
  /// Runs `work`, unless the entity was reported before.
  template <class Work>
  void Guard(Ecs::Entity entity, Work&& work) {
    if (reported.contains(entity)) return;
    try {
      work();
    } catch (...) {
      reported.insert(entity);
      if (!first) first = std::current_exception();
    }
  }

  /// Throws the first fault since the last call.
  void Rethrow() {
    if (first) std::rethrow_exception(std::exchange(first, nullptr));
  }

 private:
  std::unordered_set<Ecs::Entity> reported;
  std::exception_ptr first;
};

}  // namespace Pelko::PelkoEcsEngineIntegration
