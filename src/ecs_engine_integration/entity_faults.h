#pragma once

#include <exception>
#include <unordered_set>
#include <utility>

#include "ecs/entity.h"

namespace Pelko::PelkoEcsEngineIntegration {

/// Keeps one entity's faulty data from stopping a system's pass: the pass handles every other entity, and then the
/// system throws the first fault. A fault is reported once while it lasts: an entity is served in every pass, and its
/// fault is thrown only when it was sound in the pass before, so an entity that was mended and breaks again is
/// reported again. An entity's name includes its generation, so a new entity in a faulty one's slot is a stranger.
class EntityFaults {
 public:
  /// Runs `work`, and keeps its fault.
  template <class Work>
  void Guard(Ecs::Entity entity, Work&& work) {
    try {
      work();
    } catch (...) {
      faulty.insert(entity);
      if (!first && !faultyBefore.contains(entity)) first = std::current_exception();
    }
  }

  /// Ends the pass, and throws its first fault that did not already last from the pass before.
  void EndPass() {
    std::swap(faultyBefore, faulty);
    faulty.clear();
    if (first) std::rethrow_exception(std::exchange(first, nullptr));
  }

 private:
  std::unordered_set<Ecs::Entity> faultyBefore;  ///< Those that faulted in the last pass.
  std::unordered_set<Ecs::Entity> faulty;        ///< Those that faulted in this one.
  std::exception_ptr first;
};

}  // namespace Pelko::PelkoEcsEngineIntegration
