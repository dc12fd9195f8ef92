#pragma once

#include "ecs/system.h"
#include "ecs_engine_integration/scene_entities/game_object_entity.h"

namespace Pelko::PelkoEcsEngineIntegration {

/// An entity's scene object. The pose lives only in the transform.
struct TransformComp : Ecs::IComponent {
  platform::Ref<platform::Transform> transform;
  platform::Ref<GameObjectEntity> gameObjectEntity;  ///< Empty once the entity was unbound.
};

/// Ends a view with its entity: a pooled one goes back to its pool, any other is destroyed at the end of the frame.
class TransformSystem final : public Ecs::System {
 public:
  void PreAwake() override {
    world->SetCustomReset<TransformComp>(CustomReset);
    world->SetCustomAssign<TransformComp>(CustomAssign);
  }

  static void CustomReset(TransformComp& comp);
  /// Refuses a pooled view that is back in its pool, and leaves the entity without an object then.
  static void CustomAssign(TransformComp& comp, const TransformComp& value);
};

}  // namespace Pelko::PelkoEcsEngineIntegration
