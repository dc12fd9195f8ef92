#pragma once

#include <memory>
#include <vector>

#include "pelkolib/easing/easing.h"
#include "tween/steps/step.h"

namespace Pelko::Tween {

/// Shared with whoever made it, who may still move its points.
using Path = std::shared_ptr<const std::vector<platform::Vector3>>;

struct PositionTween final : ITween, IPositionTween {
  static std::shared_ptr<PositionTween> Move(const platform::Vector3& currentPos, const platform::Vector3& movement,
                                             Easing::EasingFunction easingFunction);
  static std::shared_ptr<PositionTween> MoveTo(const platform::Vector3& currentPos, const platform::Vector3& targetPos,
                                               Easing::EasingFunction easingFunction);
  platform::Vector3 Update(float nTime) override;

  platform::Vector3 startPos;
  platform::Vector3 endPos;
  Easing::EasingFunction easingFunction;
};

/// A straight move with a parabola on top, which reaches `jumpMovement` half-way.
struct JumpTween final : ITween, IPositionTween {
  static std::shared_ptr<JumpTween> Jump(const platform::Vector3& currentPos, const platform::Vector3& jumpMovement);
  static std::shared_ptr<JumpTween> JumpTo(const platform::Vector3& currentPos, const platform::Vector3& targetPos,
                                           const platform::Vector3& jumpMovement);
  platform::Vector3 Update(float nTime) override;

  platform::Vector3 startPos;
  platform::Vector3 endPos;
  platform::Vector3 jumpMovement;
};

struct ShakePosTween final : ITween, IPositionTween {
  /// The first and the last of the samples are `currentPos`.
  static std::shared_ptr<ShakePosTween> Shake(const platform::Vector3& currentPos, float minDistance, float maxDistance,
                                              int nSamples = 5);
  platform::Vector3 Update(float nTime) override;

  std::vector<platform::Vector3> positions;
};

struct FollowPathTween final : ITween, IPositionTween {
  static std::shared_ptr<FollowPathTween> FollowPath(Path path, Easing::EasingFunction easingFunction);
  platform::Vector3 Update(float nTime) override;

  Path pathList;
  Easing::EasingFunction easingFunction;
  float totalDistance = 0;
};

/// The cubic curve of the first four points.
struct BezierTween final : ITween, IPositionTween {
  static std::shared_ptr<BezierTween> FollowBezierPath(Path points, Easing::EasingFunction easingFunction);
  static std::shared_ptr<BezierTween> FollowBezierPath(const platform::Vector3& p0, const platform::Vector3& p1,
                                                       const platform::Vector3& p2, const platform::Vector3& p3,
                                                       Easing::EasingFunction easingFunction);
  platform::Vector3 Update(float nTime) override;

  Easing::EasingFunction easingFunction;
  Path points;
};

namespace detail {

// One class cannot override two `Update`s that differ only in their result, so each gets a second name on the way.
struct PositionHalf : IPositionTween {
  platform::Vector3 Update(float nTime) final { return Position(nTime); }
  virtual platform::Vector3 Position(float nTime) = 0;
};

struct RotationHalf : IRotationTween {
  platform::Quaternion Update(float) final { return Facing(); }
  virtual platform::Quaternion Facing() const = 0;
};

}  // namespace detail

/// A timeline drives only its position; the facing is where the chain's next step starts from.
struct FollowAndRotatePathTween final : ITween, detail::PositionHalf, detail::RotationHalf {
  static std::shared_ptr<FollowAndRotatePathTween> FollowPathAndRotate(const platform::Vector3& localUpVec, Path path,
                                                                       Easing::EasingFunction easingFunction);
  platform::Vector3 Position(float nTime) override;
  /// At the latest Position. It turns toward the next segment over the second half of each.
  platform::Quaternion Facing() const override;

  Path pathList;
  Easing::EasingFunction easingFunction;
  float totalDistance = 0;
  platform::Vector3 localUpVector;
  int pathLastIdx = 0;
  platform::Vector3 currentPos;
  float currentDistanceToIdx = 0;
};

}  // namespace Pelko::Tween
