#pragma once

#include "platform/scene/transform.h"
#include "tween/steps/step.h"

namespace Pelko::Tween {

/// Where the steps added so far leave an entity, and so where the next step starts.
struct ChainPose {
  ChainPose() = default;
  ChainPose(const platform::Transform& transform, bool local)
      : currentPos(local ? transform.LocalPosition() : transform.Position()),
        currentScale(transform.LocalScale()),
        currentRot(local ? transform.LocalRotation() : transform.Rotation()) {}

  /// Throws for a step that cannot be evaluated.
  void Follow(ITween& step) {
    if (auto* mover = dynamic_cast<IPositionTween*>(&step)) currentPos = mover->Update(1);
    if (auto* turner = dynamic_cast<IRotationTween*>(&step)) currentRot = turner->Update(1);
    if (auto* scaler = dynamic_cast<IScaleTween*>(&step)) currentScale = scaler->Update(1);
  }

  platform::Vector3 currentPos;
  platform::Vector3 currentScale;
  platform::Quaternion currentRot;
};

}  // namespace Pelko::Tween
