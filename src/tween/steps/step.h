#pragma once

#include "ecs/world.h"
#include "platform/math/quaternion.h"

namespace Pelko::Tween {

/// One step of a timeline. What it drives is told by which of the four interfaces below it also implements; a step
/// with none of them only takes time. `nTime` runs from 0 at the step's start to 1 at its end.
struct ITween {
  virtual ~ITween() = default;
};

struct IPositionTween {
  virtual ~IPositionTween() = default;
  virtual platform::Vector3 Update(float nTime) = 0;
};

struct IRotationTween {
  virtual ~IRotationTween() = default;
  virtual platform::Quaternion Update(float nTime) = 0;
};

struct IScaleTween {
  virtual ~IScaleTween() = default;
  virtual platform::Vector3 Update(float nTime) = 0;
};

struct ICallbackTween {
  virtual ~ICallbackTween() = default;
  virtual void OnComplete(Ecs::Entity entity) = 0;
};

}  // namespace Pelko::Tween
