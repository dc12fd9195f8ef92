#include "tween/time_line.h"

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

#include "ecs_engine_integration/transform/transform_comp.h"
#include "platform/scene/transform.h"

namespace Pelko::Tween {

using namespace platform;
using Ecs::Entity;

namespace {

constexpr int usualStepCount = 6;

}  // namespace

TimeLine::TimeLine(bool local, LoopType loopType, int loopCounter)
    : local(local),
      loopType(loopType),
      loopCounter(loopType == LoopType::PingPong ? 2 * Clamp(loopCounter, 0, std::numeric_limits<int>::max() / 2)
                                                 : loopCounter) {
  tweens.reserve(usualStepCount);
  durations.reserve(usualStepCount);
}

void TimeLine::AddTween(std::shared_ptr<ITween> tween, float duration) {
  if (!std::isfinite(duration) || duration < 0) {
    throw std::invalid_argument("a tween step of " + std::to_string(duration) +
                                " seconds: a duration must be finite and not negative");
  }
  tweens.push_back(std::move(tween));
  durations.push_back(duration);
  totalDuration += duration;
}

void TimeLine::Update(Entity entity, float deltaTime, Transform& transform) {
  if (depth > 1) return;  // Played already from one of its own callbacks, which is as deep as it goes.
  ++depth;
  const Ref<Transform> outer = std::exchange(target, transform);
  const struct Leave {
    TimeLine& timeLine;
    Ref<Transform> outer;
    ~Leave() {
      --timeLine.depth;
      timeLine.target = outer;
    }
  } leave{*this, outer};

  Vector3 scale = transform.LocalScale();
  // Time left over at a turn is played in the new direction, in this same update.
  for (bool turned = true; turned; deltaTime = 0) {
    Vector3 pos = local ? transform.LocalPosition() : transform.Position();
    Quaternion rot = local ? transform.LocalRotation() : transform.Rotation();
    const bool wasReverse = reverse;
    const int pass = ++passes;
    const unsigned calls = callbacks;
    if (reverse) {
      UpdateBackward(entity, deltaTime, pos, rot, scale);
    } else {
      UpdateForward(entity, deltaTime, pos, rot, scale);
    }
    // A callback played the timeline, and that wrote the newer pose; or it took the object, after writing the pose.
    if (passes != pass || (callbacks != calls && Orphaned(entity))) return;
    Write(pos, rot, scale);
    turned = reverse != wasReverse && CanUseUpTime();
  }
}

void TimeLine::UpdateForward(Entity entity, float deltaTime, Vector3& pos, Quaternion& rot, Vector3& scale) {
  currentTime += deltaTime;
  if (done) return;

  do {
    while (currentIdx < std::ssize(tweens) && currentTime >= durations[currentIdx]) {
      // The step is left before it calls back, so that a callback that plays the timeline goes on from the next.
      const int step = currentIdx++;
      currentTime -= durations[step];
      if (!Drive(step, 1, pos, rot, scale) && CallBack(step, entity, pos, rot, scale)) return;
    }
    if (currentIdx < std::ssize(tweens)) {
      Drive(currentIdx, currentTime / durations[currentIdx], pos, rot, scale);
      return;
    }

    if (!TakeAnotherRun()) return;
    if (loopType == LoopType::PingPong && !tweens.empty()) {
      --currentIdx;
      reverse = true;
      CallBack(currentIdx, entity, pos, rot, scale);
      return;
    }
    currentIdx = 0;
  } while (CanUseUpTime());
}

void TimeLine::UpdateBackward(Entity entity, float deltaTime, Vector3& pos, Quaternion& rot, Vector3& scale) {
  currentTime += deltaTime;
  if (done) return;

  while (currentIdx >= 0 && currentTime >= durations.at(currentIdx)) {
    Drive(currentIdx, 0, pos, rot, scale);
    currentTime -= durations[currentIdx--];
    // Going backward, a callback fires as its step is entered.
    if (currentIdx >= 0 && CallBack(currentIdx, entity, pos, rot, scale)) return;
  }
  if (currentIdx >= 0) {
    Drive(currentIdx, 1 - currentTime / durations[currentIdx], pos, rot, scale);
  } else if (TakeAnotherRun()) {
    currentIdx = 0;
    reverse = false;
  }
}

/// Evaluates the step into the first channel that it has; false when it has none.
bool TimeLine::Drive(int step, float nTime, Vector3& pos, Quaternion& rot, Vector3& scale) {
  ITween* tween = tweens[step].get();
  if (auto* mover = dynamic_cast<IPositionTween*>(tween)) {
    pos = mover->Update(nTime);
  } else if (auto* turner = dynamic_cast<IRotationTween*>(tween)) {
    rot = turner->Update(nTime);
  } else if (auto* scaler = dynamic_cast<IScaleTween*>(tween)) {
    scale = scaler->Update(nTime);
  } else {
    return false;
  }
  return true;
}

void TimeLine::Write(const Vector3& pos, const Quaternion& rot, const Vector3& scale) {
  if (!target) return;
  if (local) {
    target->SetLocalPosition(pos);
    target->SetLocalRotation(rot);
  } else {
    target->SetPose(pos, rot);
  }
  target->SetLocalScale(scale);
}

bool TimeLine::CallBack(int step, Entity entity, const Vector3& pos, const Quaternion& rot, const Vector3& scale) {
  auto* callback = dynamic_cast<ICallbackTween*>(tweens[step].get());
  if (!callback) return false;
  // The callback sees the pose so far, and what it plays itself goes on from there.
  Write(pos, rot, scale);
  const int pass = passes;
  ++callbacks;
  callback->OnComplete(entity);
  return done || passes != pass || Orphaned(entity);
}

bool TimeLine::Orphaned(Entity entity) const {
  using PelkoEcsEngineIntegration::TransformComp;
  return !target || !entity.HasComponent<TransformComp>() || entity.GetComponent<TransformComp>().transform != target;
}

bool TimeLine::TakeAnotherRun() {
  done = loopType == LoopType::None || loopCounter == 1;
  if (loopType != LoopType::None && loopCounter > 0) --loopCounter;
  return !done;
}

/// False when a run takes nothing off the clock, so that repeating until the time is spent would never end. That is so
/// without any length, and also with only the vanishing length of a destroy or unbind step.
bool TimeLine::CanUseUpTime() const {
  return totalDuration >= std::numeric_limits<float>::min() && currentTime - totalDuration < currentTime;
}

}  // namespace Pelko::Tween
