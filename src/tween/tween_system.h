#pragma once

#include <memory>
#include <vector>

#include "ecs_engine_integration/entity_faults.h"
#include "ecs_engine_integration/transform/transform_comp.h"
#include "tween/time_line.h"

namespace Pelko::Tween {

/// Timelines that play side by side; on one channel the later wins. An entity has it until the frame after the last
/// of them has finished, so code waits for a tween by watching for it.
struct TweenComp : Ecs::IComponent {
  /// Gives each timeline twice its length, which finishes all but those with more than two runs left. Stops once a
  /// step has taken the object from the entity. A callback that throws holds up no other timeline: the first fault is
  /// thrown at the end.
  void ForceComplete(Ecs::Entity entity) const;

  std::vector<std::shared_ptr<TimeLine>> timeLines;
};

/// Stops the entity's timelines where they stand, if it has any, as a new chain or the entity's end does.
void DropTweens(Ecs::Entity entity);

class TweenSystem final : public Ecs::System {
 public:
  void Wire(Ecs::Wiring& wiring) override { wiring(tweenFilter); }
  void Update() override;

  /// Plays every timeline of the entity, even when one throws, and then throws the first fault.
  void UpdateTween(Ecs::Entity entity, const PelkoEcsEngineIntegration::TransformComp& transformComp,
                   const TweenComp& tweenComp);

 private:
  Ecs::Filter<PelkoEcsEngineIntegration::TransformComp, TweenComp> tweenFilter;
  std::vector<Ecs::Entity> finished;               ///< Those of this pass that had nothing left to play.
  PelkoEcsEngineIntegration::EntityFaults faults;  ///< Callbacks that threw.
};

}  // namespace Pelko::Tween
