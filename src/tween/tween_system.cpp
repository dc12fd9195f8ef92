#include "tween/tween_system.h"

#include "ecs_engine_integration/transform/entity_extensions.h"

namespace Pelko::Tween {

using namespace PelkoEcsEngineIntegration;

void TweenComp::ForceComplete(Ecs::Entity entity) const {
  // A hair more than twice, or rounding in the sum of the steps could leave the very last one unfinished.
  constexpr float lengths = 2.00002f;
  platform::Transform& transform = GetTransform(entity);
  // A copy: outside an iteration a callback can move or end this very component.
  for (const std::shared_ptr<TimeLine>& timeLine : std::vector(timeLines)) {
    if (!timeLine->Done() && entity.IsAlive()) timeLine->Update(entity, lengths * timeLine->totalDuration, transform);
  }
}

void TweenSystem::UpdateTween(Ecs::Entity entity, const TransformComp& transformComp, const TweenComp& tweenComp) {
  bool anyRan = false;
  // Without a transform the object went with an ancestor, and there is nothing left to move.
  for (std::size_t i = 0; transformComp.transform && i < tweenComp.timeLines.size(); ++i) {
    const std::shared_ptr<TimeLine> timeLine = tweenComp.timeLines[i];
    if (timeLine->Done()) continue;
    timeLine->Update(entity, Ecs::DTime::deltaTime, *transformComp.transform);
    anyRan = true;
  }
  if (!anyRan) entity.RemoveComponent<TweenComp>();
}

}  // namespace Pelko::Tween
