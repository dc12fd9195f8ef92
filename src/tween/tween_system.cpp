#include "tween/tween_system.h"

#include <algorithm>

namespace Pelko::Tween {

using namespace PelkoEcsEngineIntegration;
using Ecs::Entity;

namespace {

/// Twice a timeline's length finishes it when at most two runs are left. Those get a third length, so that no rounding
/// in the sums of their steps can leave the last one unfinished.
float ForcedTime(const TimeLine& timeLine) {
  const int runsLeft = timeLine.loopType == TimeLine::LoopType::None ? 1 : timeLine.loopCounter;
  return (runsLeft == 1 || runsLeft == 2 ? 3 : 2) * timeLine.totalDuration;
}

/// Empty once the entity, or its object, has gone.
platform::Ref<platform::Transform> TransformOf(Entity entity) {
  return entity.HasComponent<TransformComp>() ? entity.GetComponent<TransformComp>().transform : nullptr;
}

bool NothingToPlay(Entity entity) {
  return !TransformOf(entity) || std::ranges::all_of(entity.GetComponent<TweenComp>().timeLines, &TimeLine::Done);
}

}  // namespace

void TweenComp::ForceComplete(Entity entity) const {
  // A copy: outside an iteration a callback can move or end this very component.
  for (const std::shared_ptr<TimeLine>& timeLine : std::vector(timeLines)) {
    if (timeLine->Done()) continue;
    // Read again for each: a callback of the one before may have ended the object, or the entity.
    const platform::Ref<platform::Transform> transform = TransformOf(entity);
    if (!transform) return;  // The object has gone, and with it what there was to move.
    timeLine->Update(entity, ForcedTime(*timeLine), *transform);
  }
}

void DropTweens(Entity entity) {
  if (!entity.HasComponent<TweenComp>()) return;
  for (const std::shared_ptr<TimeLine>& timeLine : entity.GetComponent<TweenComp>().timeLines) timeLine->Drop();
}

void TweenSystem::Update() {
  finished.clear();  // Also of a pass that a fault cut short.
  faults.RunPass([&] {
    tweenFilter.ForEach([this](Entity entity, const TransformComp& transformComp, const TweenComp& tweenComp) {
      faults.Guard(entity, [&] { UpdateTween(entity, transformComp, tweenComp); });
    });
    // Only once the pass's changes are applied can a chain that a callback has started be told from a finished one.
    for (const Entity entity : finished) {
      if (entity.HasComponent<TweenComp>() && NothingToPlay(entity)) entity.RemoveComponent<TweenComp>();
    }
  });
}

void TweenSystem::UpdateTween(Entity entity, const TransformComp& transformComp, const TweenComp& tweenComp) {
  bool anyRan = false;
  // Without a transform the object went with an ancestor, and there is nothing left to move.
  for (std::size_t i = 0; transformComp.transform && i < tweenComp.timeLines.size(); ++i) {
    const std::shared_ptr<TimeLine> timeLine = tweenComp.timeLines[i];
    if (timeLine->Done()) continue;
    timeLine->Update(entity, Ecs::DTime::deltaTime, *transformComp.transform);
    anyRan = true;
  }
  if (!anyRan) finished.push_back(entity);
}

}  // namespace Pelko::Tween
