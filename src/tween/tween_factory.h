#pragma once

#include <functional>

#include "tween/chain_pose.h"
#include "tween/steps/position_steps.h"
#include "tween/time_line.h"

namespace Pelko::Tween {

/// The one shared builder (see Tween). Each step starts where the chain so far ends, counted from the pose that the
/// entity had when its timeline was opened. Build one chain at a time, and end it with Start: what is left unstarted
/// goes to the next chain of the same world.
class TweenFactory : ChainPose {
 public:
  using Vector3 = platform::Vector3;
  using Quaternion = platform::Quaternion;
  using LoopType = TimeLine::LoopType;

  static TweenFactory& GetTweenFactory(Ecs::Entity entity, bool isLocal, LoopType loopType, int loopCount);

  TweenFactory& Setup(Ecs::Entity e, bool local, LoopType loopType, int loopCount);
  /// Opens a parallel timeline.
  TweenFactory& And(bool isLocal = false, LoopType loopType = LoopType::None, int loopCount = 0);
  /// Throws for a step that cannot be evaluated, and when no chain is open.
  TweenFactory& AddTween(std::shared_ptr<ITween> tween, float duration);
  /// Gives the entity its TweenComp, and stops any timelines that it had where they stand: at once, or when the
  /// iteration ends that the entity's change waits for (such as the tween system's pass). Throws when no chain is
  /// open, as for a second Start of one chain.
  void Start();

  TweenFactory& Move(float duration, const Vector3& movement, Easing::EasingFunction easingFunction);
  TweenFactory& MoveTo(float duration, const Vector3& targetPos, Easing::EasingFunction easingFunction);
  TweenFactory& ShakePosition(float duration, float minDistance, float maxDistance, int nSamples = 5);
  TweenFactory& Jump(float duration, const Vector3& jumpMovement);
  TweenFactory& JumpTo(float duration, const Vector3& endPos, const Vector3& jumpMovement);
  TweenFactory& FollowPath(float duration, Path path, Easing::EasingFunction easing);
  TweenFactory& FollowPathAndRotate(float duration, Path path, const Vector3& localUpVector,
                                    Easing::EasingFunction easing);
  TweenFactory& FollowBezierPath(float duration, Path points, Easing::EasingFunction easing);
  TweenFactory& FollowBezierPath(float duration, std::vector<Vector3> points, Easing::EasingFunction easing);
  TweenFactory& FollowBezierPath(float duration, const Vector3& p0, const Vector3& p1, const Vector3& p2,
                                 const Vector3& p3, Easing::EasingFunction easing);

  TweenFactory& Rotate(float duration, const Quaternion& deltaRot, Easing::EasingFunction easingFunction);
  TweenFactory& Rotate(float duration, float angle, const Vector3& axis, Easing::EasingFunction easingFunction);
  TweenFactory& RotateTo(float duration, const Quaternion& targetRotation, Easing::EasingFunction easingFunction);
  TweenFactory& ShakeRotation(float duration, const Quaternion& amount, int numberOfShakes);
  TweenFactory& Swing(float duration, const Quaternion& amount, Easing::EasingFunction easingFunction = {});

  TweenFactory& Scale(float duration, const Vector3& scaleAmount, Easing::EasingFunction easingFunction);
  TweenFactory& ScaleTo(float duration, const Vector3& targetScale, Easing::EasingFunction easingFunction);
  TweenFactory& ShakeScale(float duration, float minScaleDif, float maxScaleDif, int nSamples = 5);

  // At once out by the amount, and back over `duration`.
  TweenFactory& PunchMove(float duration, const Vector3& movement, Easing::EasingFunction easingFunction);
  TweenFactory& PunchScale(float duration, const Vector3& scaleAmount, Easing::EasingFunction easingFunction);

  TweenFactory& AddCallback(std::function<void(Ecs::Entity)> action);
  TweenFactory& AddCallback(std::function<void()> action);
  TweenFactory& Wait(float duration);

  // These two come only once time has run past the end of the step before.
  TweenFactory& DestroyEntity();
  TweenFactory& UnbindEntity();

 private:
  TweenFactory() = default;

  std::vector<std::shared_ptr<TimeLine>> timeLines;
  Ecs::Entity entity;
};

}  // namespace Pelko::Tween
