/*
 * Computes rotations over normalised time: turns to a target, turns about an axis, decaying shakes
 * and single swings. The factories store the start and the amounts, and Update works from these
 * without changing them. The side on which an amount is multiplied decides its frame: on the left
 * it acts in the parent's, on the right in the entity's own.
 */
#include "tween/steps/rotation_steps.h"

#include "pelkolib/easing/interpolations.h"

namespace Pelko::Tween {

using namespace platform;
using Easing::EasingFunction;

std::shared_ptr<RotationTween> RotationTween::Rotate(const Quaternion& currentRotation,
                                                     const Quaternion& rotationAmount, EasingFunction easingFunction) {
  return RotateTo(currentRotation, rotationAmount * currentRotation, std::move(easingFunction));
}

std::shared_ptr<RotationTween> RotationTween::RotateTo(const Quaternion& currentRotation,
                                                       const Quaternion& targetRotation,
                                                       EasingFunction easingFunction) {
  auto step = std::make_shared<RotationTween>();
  step->startRot = currentRotation;
  step->endRot = targetRotation;
  step->easingFunction = std::move(easingFunction);
  return step;
}

Quaternion RotationTween::Update(float nTime) { return SlerpUnclamped(startRot, endRot, easingFunction(nTime)); }

std::shared_ptr<AxisRotation> AxisRotation::Rotate(const Quaternion& currentRotation, float angle, const Vector3& axis,
                                                   EasingFunction easingFunction) {
  auto step = std::make_shared<AxisRotation>();
  step->startRot = currentRotation;
  step->axis = axis;
  step->angle = angle;
  step->easingFunction = std::move(easingFunction);
  return step;
}

// Easing scales the angle before a rotation is made of it, so turns are not lost: with linear
// easing, two full turns are one full turn in at half time.
Quaternion AxisRotation::Update(float nTime) { return AngleAxis(easingFunction(nTime) * angle, axis) * startRot; }

std::shared_ptr<ShakeRotationTween> ShakeRotationTween::Swing(const Quaternion& currentRotation,
                                                              const Quaternion& amount, int numberOfShakes) {
  auto step = std::make_shared<ShakeRotationTween>();
  step->shakeAmount = amount;
  step->midRotation = currentRotation;
  step->numberOfShakes = numberOfShakes;
  return step;
}

Quaternion ShakeRotationTween::Update(float nTime) {
  // The reach shrinks from shakeAmount to no rotation. At the end both limits below equal
  // midRotation, so the shake settles there whatever the swing value is.
  const Quaternion reach = Slerp(shakeAmount, Quaternion(), Easing::SmoothStop2(nTime));
  return Slerp(Inverse(reach) * midRotation, reach * midRotation, Interpolations::Swing(nTime, numberOfShakes));
}

std::shared_ptr<SwingTween> SwingTween::Swing(const Quaternion& currentRotation, const Quaternion& amount,
                                              EasingFunction easingFunction) {
  auto step = std::make_shared<SwingTween>();
  // An eased value of 0 gives the full amount, 1 its inverse, and 0.5 the middle rotation.
  step->startRotation = amount;
  step->endRotation = Inverse(amount);
  step->easingFunction = easingFunction ? std::move(easingFunction) : EasingFunction(Easing::SmoothStart2Stop2);
  step->midRotation = currentRotation;
  return step;
}

Quaternion SwingTween::Update(float nTime) {
  // The offset stands on the right of midRotation, which puts the swing in the entity's own frame.
  return midRotation * Slerp(startRotation, endRotation, easingFunction(Interpolations::Swing(nTime, 1)));
}

}  // namespace Pelko::Tween
