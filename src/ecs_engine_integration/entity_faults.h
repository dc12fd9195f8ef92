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
  /// Runs a pass, which guards each entity's work with Guard, and ends it however it leaves, so that no fault of it
  /// is taken for one of the next pass. What the pass throws outside its guards, such as a hook that failed while the
  /// changes queued in its loop were applied, is thrown in place of the first fault; the entities whose fault was new
  /// then count as not reported, so that a fault which lasts is reported in the next pass.
  template <class Pass>
  void RunPass(Pass&& pass) {
    try {
      pass();
    } catch (...) {
      EndPass(true);
      throw;
    }
    EndPass(false);
  }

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

 private:
  /// Throws the pass's first fault that did not already last from the pass before; or, when the pass threw something
  /// else, leaves its new faults as not reported.
  void EndPass(bool threwElse) {
    if (threwElse) std::erase_if(faulty, [&](Ecs::Entity entity) { return !faultyBefore.contains(entity); });
    std::swap(faultyBefore, faulty);
    faulty.clear();
    const std::exception_ptr fault = std::exchange(first, nullptr);
    if (fault && !threwElse) std::rethrow_exception(fault);
  }

  /// Those that faulted in the last pass, and whose fault counts as reported.
  std::unordered_set<Ecs::Entity> faultyBefore;
  std::unordered_set<Ecs::Entity> faulty;  ///< Those that faulted in this one.
  std::exception_ptr first;
};

}  // namespace Pelko::PelkoEcsEngineIntegration
