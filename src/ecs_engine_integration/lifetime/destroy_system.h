#pragma once

#include <array>

#include "ecs_engine_integration/camera/camera_comps.h"
#include "ecs_engine_integration/lifetime/destroy_comps.h"
#include "ecs_engine_integration/transform/transform_comp.h"

namespace Pelko::PelkoEcsEngineIntegration::DestroySystems {

/// Ends entities that have left the main camera's view, whose time is up, whose object has gone, or whose partner has
/// ended, in that order.
class DestroySystem final : public Ecs::System {
 public:
  void Wire(Ecs::Wiring& wiring) override {
    wiring(destroyLaterFilter, destroyOutOfScreenFilter, cameraFilter, destroyTogetherFilter, viewFilter);
  }
  void LateUpdate() override;

  void DestroyOutOfScreen(Ecs::Entity cameraEntity, const CameraSystems::CameraComp& cameraComp, Ecs::Entity entity,
                          const TransformComp& transformComp, const DestroyOutOfScreenComp& destroyOutOfScreenComp);

 private:
  Ecs::Filter<DestroyLaterComp> destroyLaterFilter;
  Ecs::Filter<TransformComp, DestroyOutOfScreenComp> destroyOutOfScreenFilter;
  Ecs::Filter<CameraSystems::CameraComp> cameraFilter;
  Ecs::Filter<DestroyTogetherComp> destroyTogetherFilter;
  Ecs::Filter<TransformComp> viewFilter;
  std::array<platform::Plane, 6> frustumPlaneBuffer;
};

}  // namespace Pelko::PelkoEcsEngineIntegration::DestroySystems
