#pragma once

#include <span>

#include "ecs_engine_integration/camera/camera_comps.h"
#include "ecs_engine_integration/transform/transform_comp.h"

namespace Pelko::CameraSystems {

/// Places the follower camera and frames the see boxes at the level's start; after each frame it moves the follower
/// camera toward its targets.
class CameraSystem final : public Ecs::System {
 public:
  void Wire(Ecs::Wiring& wiring) override {
    wiring(followerCameraFilter, cameraFilter, targetFollowLookFilter, targetFollowFilter, targetLookFilter,
           targetSeeFilter);
  }
  void Start() override {
    InitTargetFollowCamPos();
    InitSeeBounds();
  }
  void LateUpdate() override;

  /// How far the plane must move outward to have every point on its inner side; 0 or less when it has.
  static float MinNecessaryMovement(const platform::Plane& plane, std::span<const platform::Vector3> controlPoints);

 private:
  using TransformComp = PelkoEcsEngineIntegration::TransformComp;

  void InitTargetFollowCamPos();
  void InitSeeBounds();
  platform::Ref<platform::Transform> FollowerCamera() const;

  Ecs::Filter<TransformComp> followerCameraFilter = Ecs::Filter<TransformComp>().Tag<FollowerCamTagComp>();
  Ecs::Filter<CameraComp, TransformComp> cameraFilter;
  Ecs::Filter<CamTargetFollowLookComp, TransformComp> targetFollowLookFilter;
  Ecs::Filter<CamTargetFollowComp, TransformComp> targetFollowFilter;
  Ecs::Filter<CamTargetLookComp, TransformComp> targetLookFilter;
  Ecs::Filter<CamTargetSeeComp, TransformComp> targetSeeFilter;
};

}  // namespace Pelko::CameraSystems
