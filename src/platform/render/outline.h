#pragma once

#include "platform/math/color.h"
#include "platform/scene/behaviour.h"

namespace platform {

/// While it is enabled, a rim runs round the joint silhouette of the solid meshes on its object and under it. The rim
/// is about 1/110 of the screen's height wide, and shows over other solid things.
class Outline final : public Behaviour {
 public:
  static void Describe(TypeBuilder<Outline>& type);

  Color color = Colors::white;

  /// Its children come `lift` toward the camera for as long as the rim shows, so that a carried item passes over the
  /// others instead of through them. Its own pose is left to whoever carries it.
  Ref<Transform> carried;
  float lift = 0.4f;

 private:
  void OnEnable() override { MoveChildren(-lift); }
  void OnDisable() override { MoveChildren(lift); }
  void MoveChildren(float depth);
};

}  // namespace platform
