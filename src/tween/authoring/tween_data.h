/*
 * Holds the authored form of timeline steps: plain values that a scene file can fill in, with
 * GetTween as the way from record to runtime step. TweenData carries the duration, EasedTweenData
 * adds an easing choice, and the final records add their own values. A record is not changed by
 * GetTween, so it can produce a fresh step for each set-up of an entity.
 */
#pragma once

#include <memory>

#include "pelkolib/easing/easing.h"
#include "tween/chain_pose.h"

namespace Pelko::Tween {

/// One step of an authored timeline, as a scene file writes it. Rotations are Euler angles.
struct TweenData : platform::Asset {
  static void Describe(platform::TypeBuilder<TweenData>& type);
  // `from` must be the pose in which the preceding steps leave the entity, since relative records
  // add to it and absolute ones start there.
  virtual std::shared_ptr<ITween> GetTween(const ChainPose& from) const = 0;

  // Steps see only time normalised to 0..1; this value goes to the timeline beside them.
  float duration = 0;
};

struct EasedTweenData : TweenData {
  static void Describe(platform::TypeBuilder<EasedTweenData>& type);
  Easing::EasingFunction Ease() const { return Easing::GetEasingFunction(easingFunction); }

  Easing::EaseEnum easingFunction = Easing::EaseEnum::Linear;
};

struct MoveTD final : EasedTweenData {
  static void Describe(platform::TypeBuilder<MoveTD>& type);
  std::shared_ptr<ITween> GetTween(const ChainPose& from) const override;

  // Added to the start position: in the parent's frame for a local timeline, in the world's
  // otherwise.
  platform::Vector3 movement;
};

struct MoveToTD final : EasedTweenData {
  static void Describe(platform::TypeBuilder<MoveToTD>& type);
  std::shared_ptr<ITween> GetTween(const ChainPose& from) const override;

  platform::Vector3 targetPos;
};

struct RotateAxisTD final : EasedTweenData {
  static void Describe(platform::TypeBuilder<RotateAxisTD>& type);
  std::shared_ptr<ITween> GetTween(const ChainPose& from) const override;

  // May exceed a full turn, because easing scales the angle itself.
  float angle = 0;
  platform::Vector3 axis;  ///< In the object's own frame.
};

struct RotateTD final : EasedTweenData {
  static void Describe(platform::TypeBuilder<RotateTD>& type);
  std::shared_ptr<ITween> GetTween(const ChainPose& from) const override;

  platform::Vector3 rotationAmount;
};

struct RotateToTD final : EasedTweenData {
  static void Describe(platform::TypeBuilder<RotateToTD>& type);
  std::shared_ptr<ITween> GetTween(const ChainPose& from) const override;

  platform::Vector3 targetRotation;
};

struct ScaleTD final : EasedTweenData {
  static void Describe(platform::TypeBuilder<ScaleTD>& type);
  std::shared_ptr<ITween> GetTween(const ChainPose& from) const override;

  platform::Vector3 scale;
};

struct ScaleToTD final : EasedTweenData {
  static void Describe(platform::TypeBuilder<ScaleToTD>& type);
  std::shared_ptr<ITween> GetTween(const ChainPose& from) const override;

  // A local scale even in a world timeline, as ChainPose reads only LocalScale.
  platform::Vector3 targetScale;
};

struct SwingTD final : EasedTweenData {
  // Set in the body because the inherited field has already been initialised to Linear.
  SwingTD() { easingFunction = Easing::EaseEnum::SmoothStart2Stop2; }
  static void Describe(platform::TypeBuilder<SwingTD>& type);
  std::shared_ptr<ITween> GetTween(const ChainPose& from) const override;

  // The reach to one side; the swing goes equally far to the other.
  platform::Vector3 amount;
};

/// Spawns a template beside the entity once `duration` has passed.
struct SpawnLocalTD final : TweenData {
  static void Describe(platform::TypeBuilder<SpawnLocalTD>& type);
  std::shared_ptr<ITween> GetTween(const ChainPose& from) const override;
  void Spawn(Ecs::Entity entity) const;

  platform::Ref<platform::SceneObject> entityPrefab;
  // This and localRotation are relative to the entity's transform at the moment of spawning.
  platform::Vector3 localPos;
  platform::Vector3 localRotation;
};

struct Wait final : TweenData {
  std::shared_ptr<ITween> GetTween(const ChainPose& from) const override;
};

}  // namespace Pelko::Tween
