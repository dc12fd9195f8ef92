#pragma once

#include <functional>
#include <memory>

#include "tween/steps/step.h"

namespace Pelko::Tween {

struct CallBackTween final : ITween, ICallbackTween {
  explicit CallBackTween(std::function<void(Ecs::Entity)> onComplete) : onComplete(std::move(onComplete)) {}
  void OnComplete(Ecs::Entity entity) override { onComplete(entity); }

  std::function<void(Ecs::Entity)> onComplete;
};

struct EmptyCallbackTween final : ITween, ICallbackTween {
  explicit EmptyCallbackTween(std::function<void()> onComplete) : onComplete(std::move(onComplete)) {}
  void OnComplete(Ecs::Entity) override { onComplete(); }

  std::function<void()> onComplete;
};

/// A step without state, of which one serves every timeline.
template <class Step>
struct SharedTween : ITween {
  static const std::shared_ptr<Step>& Instance() {
    static const auto t = std::make_shared<Step>();
    return t;
  }
};

// These two end the entity's tweens with it, even where its end waits for an iteration to finish.

struct DestroyEntityTween final : SharedTween<DestroyEntityTween>, ICallbackTween {
  void OnComplete(Ecs::Entity entity) override;
};

/// Ends the entity and keeps its scene object.
struct UnbindEntityTween final : SharedTween<UnbindEntityTween>, ICallbackTween {
  void OnComplete(Ecs::Entity entity) override;
};

struct WaitTween final : SharedTween<WaitTween> {};

}  // namespace Pelko::Tween
