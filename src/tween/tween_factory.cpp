#include "tween/tween_factory.h"

#include <algorithm>
#include <limits>

#include "ecs_engine_integration/transform/entity_extensions.h"
#include "tween/steps/callback_steps.h"
#include "tween/steps/rotation_steps.h"
#include "tween/steps/scale_steps.h"
#include "tween/tween_system.h"

namespace Pelko::Tween {
namespace {

constexpr float anInstant = std::numeric_limits<float>::denorm_min();

}  // namespace

TweenFactory& TweenFactory::GetTweenFactory(Ecs::Entity entity, bool isLocal, LoopType loopType, int loopCount) {
  static TweenFactory instance;
  return instance.Setup(entity, isLocal, loopType, loopCount);
}

TweenFactory& TweenFactory::Setup(Ecs::Entity e, bool local, LoopType loopType, int loopCount) {
  ChainPose::operator=(ChainPose(PelkoEcsEngineIntegration::GetTransform(e), local));
  // An abandoned chain's callbacks must not outlive the level that they were written for.
  if (e.world != entity.world) timeLines.clear();
  entity = e;
  timeLines.push_back(std::make_shared<TimeLine>(local, loopType, loopCount));
  return *this;
}

TweenFactory& TweenFactory::And(bool isLocal, LoopType loopType, int loopCount) {
  return Setup(entity, isLocal, loopType, loopCount);
}

TweenFactory& TweenFactory::AddTween(std::shared_ptr<ITween> tween, float duration) {
  if (!tween || timeLines.empty()) throw std::logic_error("a step is missing, or was added with no chain open");
  ChainPose next = *this;  // Nothing changes unless the step is taken.
  next.Follow(*tween);
  timeLines.back()->AddTween(std::move(tween), duration);
  ChainPose::operator=(next);
  return *this;
}

void TweenFactory::Start() {
  if (timeLines.empty()) throw std::logic_error("Start was called with no chain open: a chain is started once");
  const std::vector<std::shared_ptr<TimeLine>> old =
      entity.HasComponent<TweenComp>() ? entity.GetComponent<TweenComp>().timeLines : decltype(timeLines)();
  const std::shared_ptr<TimeLine> first = timeLines.front();
  entity.AddComponent(TweenComp{.timeLines = std::exchange(timeLines, {})});
  // In place at once, the new chain stops the old timelines now, even one whose callback is under way. Queued, as in
  // the tween system's pass, it replaces them when the pass ends, and until then they play what falls due, so that
  // the frame comes out the same whatever the order of the rows.
  if (!entity.HasComponent<TweenComp>()) return;
  const std::vector<std::shared_ptr<TimeLine>>& now = entity.GetComponent<TweenComp>().timeLines;
  if (std::ranges::find(now, first) == now.end()) return;
  for (const std::shared_ptr<TimeLine>& timeLine : old) timeLine->Drop();
}

TweenFactory& TweenFactory::Move(float duration, const Vector3& movement, Easing::EasingFunction easingFunction) {
  return AddTween(PositionTween::Move(currentPos, movement, std::move(easingFunction)), duration);
}

TweenFactory& TweenFactory::MoveTo(float duration, const Vector3& targetPos, Easing::EasingFunction easingFunction) {
  return AddTween(PositionTween::MoveTo(currentPos, targetPos, std::move(easingFunction)), duration);
}

TweenFactory& TweenFactory::ShakePosition(float duration, float minDistance, float maxDistance, int nSamples) {
  return AddTween(ShakePosTween::Shake(currentPos, minDistance, maxDistance, nSamples), duration);
}

TweenFactory& TweenFactory::Jump(float duration, const Vector3& jumpMovement) {
  return AddTween(JumpTween::Jump(currentPos, jumpMovement), duration);
}

TweenFactory& TweenFactory::JumpTo(float duration, const Vector3& endPos, const Vector3& jumpMovement) {
  return AddTween(JumpTween::JumpTo(currentPos, endPos, jumpMovement), duration);
}

TweenFactory& TweenFactory::FollowPath(float duration, Path path, Easing::EasingFunction easing) {
  return AddTween(FollowPathTween::FollowPath(std::move(path), std::move(easing)), duration);
}

TweenFactory& TweenFactory::FollowPathAndRotate(float duration, Path path, const Vector3& localUpVector,
                                                Easing::EasingFunction easing) {
  return AddTween(FollowAndRotatePathTween::FollowPathAndRotate(localUpVector, std::move(path), std::move(easing)),
                  duration);
}

TweenFactory& TweenFactory::FollowBezierPath(float duration, Path points, Easing::EasingFunction easing) {
  return AddTween(BezierTween::FollowBezierPath(std::move(points), std::move(easing)), duration);
}

TweenFactory& TweenFactory::FollowBezierPath(float duration, std::vector<Vector3> points,
                                             Easing::EasingFunction easing) {
  return AddTween(
      BezierTween::FollowBezierPath(std::make_shared<std::vector<Vector3>>(std::move(points)), std::move(easing)),
      duration);
}

TweenFactory& TweenFactory::FollowBezierPath(float duration, const Vector3& p0, const Vector3& p1, const Vector3& p2,
                                             const Vector3& p3, Easing::EasingFunction easing) {
  return AddTween(BezierTween::FollowBezierPath(p0, p1, p2, p3, std::move(easing)), duration);
}

TweenFactory& TweenFactory::Rotate(float duration, const Quaternion& deltaRot, Easing::EasingFunction easingFunction) {
  return AddTween(RotationTween::Rotate(currentRot, deltaRot, std::move(easingFunction)), duration);
}

TweenFactory& TweenFactory::Rotate(float duration, float angle, const Vector3& axis,
                                   Easing::EasingFunction easingFunction) {
  return AddTween(AxisRotation::Rotate(currentRot, angle, axis, std::move(easingFunction)), duration);
}

TweenFactory& TweenFactory::RotateTo(float duration, const Quaternion& targetRotation,
                                     Easing::EasingFunction easingFunction) {
  return AddTween(RotationTween::RotateTo(currentRot, targetRotation, std::move(easingFunction)), duration);
}

TweenFactory& TweenFactory::ShakeRotation(float duration, const Quaternion& amount, int numberOfShakes) {
  return AddTween(ShakeRotationTween::Swing(currentRot, amount, numberOfShakes), duration);
}

TweenFactory& TweenFactory::Swing(float duration, const Quaternion& amount, Easing::EasingFunction easingFunction) {
  return AddTween(SwingTween::Swing(currentRot, amount, std::move(easingFunction)), duration);
}

TweenFactory& TweenFactory::Scale(float duration, const Vector3& scaleAmount, Easing::EasingFunction easingFunction) {
  return AddTween(ScaleTween::Scale(currentScale, scaleAmount, std::move(easingFunction)), duration);
}

TweenFactory& TweenFactory::ScaleTo(float duration, const Vector3& targetScale, Easing::EasingFunction easingFunction) {
  return AddTween(ScaleTween::ScaleTo(currentScale, targetScale, std::move(easingFunction)), duration);
}

TweenFactory& TweenFactory::ShakeScale(float duration, float minScaleDif, float maxScaleDif, int nSamples) {
  return AddTween(ShakeScaleTween::Shake(currentScale, minScaleDif, maxScaleDif, nSamples), duration);
}

TweenFactory& TweenFactory::PunchMove(float duration, const Vector3& movement, Easing::EasingFunction easingFunction) {
  const Vector3 rest = currentPos;
  return Move(0, movement, Easing::Linear).MoveTo(duration, rest, std::move(easingFunction));
}

TweenFactory& TweenFactory::PunchScale(float duration, const Vector3& scaleAmount,
                                       Easing::EasingFunction easingFunction) {
  const Vector3 rest = currentScale;
  return Scale(0, scaleAmount, Easing::Linear).ScaleTo(duration, rest, std::move(easingFunction));
}

TweenFactory& TweenFactory::AddCallback(std::function<void(Ecs::Entity)> action) {
  return AddTween(std::make_shared<CallBackTween>(std::move(action)), 0);
}

TweenFactory& TweenFactory::AddCallback(std::function<void()> action) {
  return AddTween(std::make_shared<EmptyCallbackTween>(std::move(action)), 0);
}

TweenFactory& TweenFactory::Wait(float duration) { return AddTween(WaitTween::Instance(), duration); }
TweenFactory& TweenFactory::DestroyEntity() { return AddTween(DestroyEntityTween::Instance(), anInstant); }
TweenFactory& TweenFactory::UnbindEntity() { return AddTween(UnbindEntityTween::Instance(), anInstant); }

}  // namespace Pelko::Tween
