#pragma once

#include <utility>

#include "pelkolib/core/checked.h"
#include "platform/animation/animator.h"

namespace PelkoLib::ValueListener {

/// Counts how often an animator's state passes one point of its cycle.
struct AnimationListener {
  AnimationListener() = default;
  AnimationListener(int animationState, float triggerNormalizedTime, int layer)
      : animationState(animationState), triggerNormalizedTime(triggerNormalizedTime), layer(layer) {}

  /// The passes not yet reported, once the current cycle is at or past the point. Another state resets the count.
  int Listen(const platform::Animator& animator) {
    const auto [nameHash, time] = animator.CurrentState(layer);
    if (nameHash != animationState) {
      eventLoop = 0;
      return 0;
    }
    const int cycle = Truncate(time);
    if (cycle < eventLoop || time - static_cast<float>(cycle) < triggerNormalizedTime) return 0;
    return cycle + 1 - std::exchange(eventLoop, cycle + 1);
  }

  int eventLoop = 0;  ///< The first cycle not yet reported.
  int animationState = 0;
  float triggerNormalizedTime = 0;
  int layer = 0;
};

}  // namespace PelkoLib::ValueListener
