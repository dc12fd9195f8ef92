#pragma once

#include <memory>
#include <vector>

#include "ecs_engine_integration/transform/transform_comp.h"
#include "tween/time_line.h"

namespace Pelko::Tween {

/// Timelines that play side by side; on one channel the later wins. An entity has it until the frame after the last
/// of them has finished, so code waits for a tween by watching for it.
struct TweenComp : Ecs::IComponent {
  /// Gives each timeline twice its length, which finishes all but those with more than two runs left.
  void ForceComplete(Ecs::Entity entity) const;

  std::vector<std::shared_ptr<TimeLine>> timeLines;
};

class TweenSystem final : public Ecs::System {
 public:
  void Wire(Ecs::Wiring& wiring) override { wiring(tweenFilter); }
  void Update() override { tweenFilter.ForEach(UpdateTween); }

  static void UpdateTween(Ecs::Entity entity, const PelkoEcsEngineIntegration::TransformComp& transformComp,
                          const TweenComp& tweenComp);

 private:
  Ecs::Filter<PelkoEcsEngineIntegration::TransformComp, TweenComp> tweenFilter;
};

}  // namespace Pelko::Tween
