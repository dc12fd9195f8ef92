/*
 * Ends entities in four passes of one LateUpdate, each looking at one condition. The order carries
 * meaning: the partner pass runs last, so that it sees what the earlier passes ended. The rest
 * describes the component fields to the type system.
 */
#include "ecs_engine_integration/lifetime/destroy_system.h"

#include <functional>

#include "ecs/iterator.h"
#include "platform/types/type_builder.h"

namespace Pelko::PelkoEcsEngineIntegration::DestroySystems {

using namespace platform;
using Ecs::Entity;

void DestroyLaterComp::Describe(TypeBuilder<DestroyLaterComp>& type) {
  type.Field("lifeTime", &DestroyLaterComp::lifeTime);
}

void DestroyOutOfScreenComp::Describe(TypeBuilder<DestroyOutOfScreenComp>& type) {
  type.Field("boundSize", &DestroyOutOfScreenComp::boundSize);
}

void DestroyTogetherSerialized::Describe(TypeBuilder<DestroyTogetherSerialized>& type) {
  type.Base<SerializedComponent<DestroyTogetherComp>>().Field("gameObjectEntity",
                                                              &DestroyTogetherSerialized::gameObjectEntity);
}

void DestroySystem::LateUpdate() {
  // Works on pairs of camera and entity, so with no camera entity nothing ends for leaving the
  // view.
  Ecs::Iterator::Iterate(cameraFilter, destroyOutOfScreenFilter,
                         std::bind_front(&DestroySystem::DestroyOutOfScreen, this));

  destroyLaterFilter.ForEach([](Entity entity, DestroyLaterComp& later) {
    // Tested before counting: with 0.5 seconds left and frames of 0.25, two updates count down and
    // the third ends the entity.
    if (later.lifeTime <= 0) {
      entity.Destroy();
    } else {
      later.lifeTime -= Ecs::DTime::deltaTime;
    }
  });

  // An object may go without its entity, by itself or with an ancestor. Its links follow in this same update.
  viewFilter.ForEach([](Entity entity, const TransformComp& view) {
    if (!view.transform) entity.Destroy();
  });

  destroyTogetherFilter.ForEach([](Entity entity, const DestroyTogetherComp& together) {
    // In a chain of partners, one visited before its own partner has ended follows in a later
    // update.
    if (!together.entity.IsAlive()) entity.Destroy();
  });
}

void DestroySystem::DestroyOutOfScreen(Entity, const CameraSystems::CameraComp&, Entity entity,
                                       const TransformComp& transformComp,
                                       const DestroyOutOfScreenComp& destroyOutOfScreenComp) {
  if (!transformComp.transform) return;  // Gone with an ancestor: the orphan pass ends it.
  // The planes come from the main camera, whichever camera entity is in the pair. The buffer is
  // refilled at each call and carries nothing over.
  Camera::Main()->GetFrustumPlanes(frustumPlaneBuffer);
  const Bounds box{transformComp.transform->Position(), destroyOutOfScreenComp.boundSize};
  // A box partly in view keeps its entity.
  if (!TouchesVolume(frustumPlaneBuffer, box)) entity.Destroy();
}

}  // namespace Pelko::PelkoEcsEngineIntegration::DestroySystems
