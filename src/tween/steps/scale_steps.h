#pragma once

#include <memory>
#include <vector>

#include "pelkolib/easing/easing.h"
#include "tween/steps/step.h"

namespace Pelko::Tween {

struct ScaleTween final : ITween, IScaleTween {
  /// `scaleAmount` multiplies, axis by axis.
  static std::shared_ptr<ScaleTween> Scale(const platform::Vector3& currentScale, const platform::Vector3& scaleAmount,
                                           Easing::EasingFunction easingFunction);
  static std::shared_ptr<ScaleTween> ScaleTo(const platform::Vector3& currentScale,
                                             const platform::Vector3& targetScale,
                                             Easing::EasingFunction easingFunction);
  platform::Vector3 Update(float nTime) override;

  platform::Vector3 startScale;
  platform::Vector3 endScale;
  Easing::EasingFunction easingFunction;
};

struct ShakeScaleTween final : ITween, IScaleTween {
  /// The first and the last of the samples are `currentScale`; the others are that times 1 plus a random difference.
  static std::shared_ptr<ShakeScaleTween> Shake(const platform::Vector3& currentScale, float minScaleDif,
                                                float maxScaleDif, int nSamples = 5);
  platform::Vector3 Update(float nTime) override;

  std::vector<platform::Vector3> scalePoints;
};

}  // namespace Pelko::Tween
