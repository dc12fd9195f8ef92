#include "tween/tween_system.h"

#include <algorithm>
#include <exception>

#include "tween/tween_extensions.h"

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

/// Plays each timeline of the list that is still playing, in order and while the entity keeps its object, which
/// `transformOf` reads again for each. One that throws holds up none of the others: the first fault is thrown once all
/// have played. Returns whether any played.
template <class TransformOf, class TimeOf>
bool PlayEach(Entity entity, const std::vector<std::shared_ptr<TimeLine>>& timeLines, TransformOf&& transformOf,
              TimeOf&& timeOf) {
  std::exception_ptr first;
  bool anyRan = false;
  for (std::size_t i = 0; i < timeLines.size(); ++i) {  // A callback may add to the list.
    const std::shared_ptr<TimeLine> timeLine = timeLines[i];
    if (timeLine->Done()) continue;
    const platform::Ref<platform::Transform> transform = transformOf();
    if (!transform) break;  // The object has gone, and with it what there was to move.
    anyRan = true;
    try {
      timeLine->Update(entity, timeOf(*timeLine), *transform);
    } catch (...) {
      if (!first) first = std::current_exception();
    }
  }
  if (first) std::rethrow_exception(first);
  return anyRan;
}

}  // namespace

void TweenComp::ForceComplete(Entity entity) const {
  // A copy: outside an iteration a callback can move or end this very component. The transform is read again for
  // each timeline, since a callback of the one before may have ended the object, or the entity.
  PlayEach(
      entity, std::vector(timeLines), [entity] { return TransformOf(entity); }, ForcedTime);
}

void DropTweens(Entity entity) {
  if (!entity.HasComponent<TweenComp>()) return;
  for (const std::shared_ptr<TimeLine>& timeLine : entity.GetComponent<TweenComp>().timeLines) timeLine->Drop();
}

void TweenRemove(Entity entity, bool forceComplete) {
  if (!entity.HasComponent<TweenComp>()) return;
  std::exception_ptr fault;
  if (forceComplete) {
    try {
      entity.GetComponent<TweenComp>().ForceComplete(entity);
    } catch (...) {
      fault = std::current_exception();
    }
  }
  // Stopped, so that no later step of them runs where the removal waits for the pass, or where a callback of theirs
  // removes them. Completing them first, the removal leaves one whose update is under way to that update: a forced
  // completion that plays it on, or a pass that stops since a callback played it.
  if (entity.HasComponent<TweenComp>()) {
    for (const std::shared_ptr<TimeLine>& timeLine : entity.GetComponent<TweenComp>().timeLines) {
      if (!forceComplete || !timeLine->UnderWay()) timeLine->Drop();
    }
  }
  entity.RemoveComponent<TweenComp>();  // Nothing, once the entity has ended.
  if (fault) std::rethrow_exception(fault);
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
  // Without a transform the object went with an ancestor, and there is nothing left to move.
  const bool anyRan = PlayEach(
      entity, tweenComp.timeLines, [&] { return transformComp.transform; },
      [](const TimeLine&) { return Ecs::DTime::deltaTime; });
  if (!anyRan) finished.push_back(entity);
}

}  // namespace Pelko::Tween
