#include "ecs_engine_integration/transform/transform_comp.h"

#include "ecs_engine_integration/scene_entities/pool_manager.h"
#include "platform/scene/scene.h"

namespace Pelko::PelkoEcsEngineIntegration {

void TransformSystem::CustomReset(TransformComp& comp) {
  const platform::Ref<GameObjectEntity> view = std::exchange(comp, {}).gameObjectEntity;
  if (!view) return;
  if (view->owner) {
    view->entity = Ecs::Entity::Null;
    view->owner->ReleaseView(*view);
  } else {
    platform::Scene::Destroy(view->GetObject());
  }
}

namespace {

/// Whether a living entity holds the view in a TransformComp other than `row`.
bool BoundElsewhere(const GameObjectEntity& view, const TransformComp& row) {
  const Ecs::Entity bound = view.entity;
  if (!bound.IsAlive() || !bound.HasComponent<TransformComp>()) return false;
  const TransformComp& held = bound.GetComponent<TransformComp>();
  return &held != &row && held.gameObjectEntity.Get() == &view;
}

}  // namespace

void TransformSystem::CustomAssign(TransformComp& comp, const TransformComp& value) {
  comp = value;
  const platform::Ref<GameObjectEntity> view = value.gameObjectEntity;
  // Enabling a TransformComp that was disabled brings back a view that went to its pool then, and may be in use again.
  if (view && view->owner && (view->entity.IsNull() || BoundElsewhere(*view, comp))) {
    comp = {};
    throw std::logic_error("the view " + view->GetObject().name +
                           " went back to its pool when its TransformComp left, and cannot come back with it");
  }
}

}  // namespace Pelko::PelkoEcsEngineIntegration
