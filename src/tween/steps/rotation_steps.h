#pragma once

#include <memory>

#include "pelkolib/easing/easing.h"
#include "tween/steps/step.h"

namespace Pelko::Tween {

// All but the swing apply their amount in the parent's frame (in the world's, for a world timeline).

struct RotationTween final : ITween, IRotationTween {
  static std::shared_ptr<RotationTween> Rotate(const platform::Quaternion& currentRotation,
                                               const platform::Quaternion& rotationAmount,
                                               Easing::EasingFunction easingFunction);
  static std::shared_ptr<RotationTween> RotateTo(const platform::Quaternion& currentRotation,
                                                 const platform::Quaternion& targetRotation,
                                                 Easing::EasingFunction easingFunction);
  platform::Quaternion Update(float nTime) override;

  platform::Quaternion startRot;
  platform::Quaternion endRot;
  Easing::EasingFunction easingFunction;
};

/// Unlike RotationTween it can go the long way round, and round again.
struct AxisRotation final : ITween, IRotationTween {
  static std::shared_ptr<AxisRotation> Rotate(const platform::Quaternion& currentRotation, float angle,
                                              const platform::Vector3& axis, Easing::EasingFunction easingFunction);
  platform::Quaternion Update(float nTime) override;

  platform::Quaternion startRot;
  platform::Vector3 axis;
  float angle = 0;
  Easing::EasingFunction easingFunction;
};

/// To and fro around the current rotation, dying away.
struct ShakeRotationTween final : ITween, IRotationTween {
  static std::shared_ptr<ShakeRotationTween> Swing(const platform::Quaternion& currentRotation,
                                                   const platform::Quaternion& amount, int numberOfShakes);
  platform::Quaternion Update(float nTime) override;

  platform::Quaternion shakeAmount;
  platform::Quaternion midRotation;
  int numberOfShakes = 0;
};

/// Out to `amount`, across to its inverse and back, in the entity's own frame.
struct SwingTween final : ITween, IRotationTween {
  /// Without an easing function it uses SmoothStart2Stop2.
  static std::shared_ptr<SwingTween> Swing(const platform::Quaternion& currentRotation,
                                           const platform::Quaternion& amount, Easing::EasingFunction easingFunction);
  platform::Quaternion Update(float nTime) override;

  platform::Quaternion startRotation;
  platform::Quaternion endRotation;
  Easing::EasingFunction easingFunction;
  platform::Quaternion midRotation;
};

}  // namespace Pelko::Tween
