/*
 * Computes scales over normalised time, either eased between two values or shaken through random
 * samples that begin and end at rest.
 */
#include "tween/steps/scale_steps.h"

#include "pelkolib/easing/interpolations.h"
#include "platform/core/random.h"
#include "tween/steps/shake_samples.h"

namespace Pelko::Tween {

using namespace platform;
using Easing::EasingFunction;

std::shared_ptr<ScaleTween> ScaleTween::Scale(const Vector3& currentScale, const Vector3& scaleAmount,
                                              EasingFunction easingFunction) {
  // Multiplied per axis: (2, 2, 2) by (1, 3, 0.5) ends at (2, 6, 1).
  return ScaleTo(currentScale, currentScale * scaleAmount, std::move(easingFunction));
}

std::shared_ptr<ScaleTween> ScaleTween::ScaleTo(const Vector3& currentScale, const Vector3& targetScale,
                                                EasingFunction easingFunction) {
  auto step = std::make_shared<ScaleTween>();
  step->startScale = currentScale;
  step->endScale = targetScale;
  step->easingFunction = std::move(easingFunction);
  return step;
}

// Unclamped, so an overshooting easing can pass endScale before settling.
Vector3 ScaleTween::Update(float nTime) { return LerpUnclamped(startScale, endScale, easingFunction(nTime)); }

std::shared_ptr<ShakeScaleTween> ShakeScaleTween::Shake(const Vector3& currentScale, float minScaleDif,
                                                        float maxScaleDif, int nSamples) {
  auto step = std::make_shared<ShakeScaleTween>();
  step->scalePoints = ShakeSamples(currentScale, nSamples,
                                   [&] { return currentScale * (1 + Random::Range(minScaleDif, maxScaleDif)); });
  return step;
}

Vector3 ShakeScaleTween::Update(float nTime) { return Interpolations::Sample(scalePoints, nTime); }

}  // namespace Pelko::Tween
