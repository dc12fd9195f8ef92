#pragma once

#include <exception>
#include <unordered_set>
#include <utility>
#include <vector>

#include "ecs/entity.h"

namespace Pelko::PelkoEcsEngineIntegration {

/// Keeps one entity's faulty data from stopping a system's pass: the pass handles every other entity, and then the
/// system throws the first fault. A fault is reported once while it lasts: an entity is served in every pass, and its
/// fault is reported only when it was sound in the pass before, so an entity that was mended and breaks again is
/// reported again. An entity's name includes its generation, so a new entity in a faulty one's slot is a stranger.
///
/// Every entity whose fault starts in a pass is reported: the first fault is thrown, and each of the others is logged
/// as an error beside the entity's name before that.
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
      Keep(entity);
    }
  }

  /// For an entity that has no work in this pass, though it may have some in a later one: a fault that it had in the
  /// pass before lasts, and is not reported again when its work fails next.
  void Spare(Ecs::Entity entity) {
    if (!faultyBefore.empty() && faultyBefore.contains(entity)) faulty.insert(entity);
  }

 private:
  /// Keeps the exception being handled.
  void Keep(Ecs::Entity entity);
  /// Reports the faults that did not already last from the pass before; or, when the pass threw something else,
  /// leaves them as not reported.
  void EndPass(bool threwElse);

  /// Those that faulted in the last pass, and whose fault counts as reported.
  std::unordered_set<Ecs::Entity> faultyBefore;
  std::unordered_set<Ecs::Entity> faulty;  ///< Those that faulted in this one.
  std::exception_ptr first;
  std::vector<std::pair<Ecs::Entity, std::exception_ptr>> later;  ///< The new faults of this pass after the first.
};

}  // namespace Pelko::PelkoEcsEngineIntegration
