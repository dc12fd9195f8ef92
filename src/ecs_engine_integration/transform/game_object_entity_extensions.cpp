/*
 * Parts entities from their scene objects or moves them to other ones, by changing the link that
 * TransformComp holds to its GameObjectEntity.
 */
#include "ecs_engine_integration/transform/game_object_entity_extensions.h"

#include "ecs_engine_integration/authoring/serialized_component.h"
#include "ecs_engine_integration/transform/transform_comp.h"
#include "platform/scene/scene.h"
#include "platform/types/type_builder.h"

namespace Pelko::PelkoEcsEngineIntegration {

using namespace platform;

void Unbind(Ecs::Entity entity) {
  // The link is emptied before the entity ends, because TransformSystem::CustomReset would
  // otherwise release the view to its pool or destroy its object.
  Scene::Destroy(std::exchange(entity.GetComponent<TransformComp>().gameObjectEntity, {}));
  entity.Destroy();
}

void UnbindWithDependencies(Ecs::Entity entity) {
  const SceneObject& object = entity.GetComponent<TransformComp>().transform->GetObject();
  // This must come before Unbind, since the object is reached through the component of an entity
  // that Unbind ends.
  for (const auto authored : object.GetAllInChildren<SerializedComponent<>>()) Scene::Destroy(authored);
  Unbind(entity);
}

void Rebind(Ecs::Entity entity, SceneObject& gameObject) {
  TransformComp& comp = entity.GetComponent<TransformComp>();
  // Only the old GameObjectEntity behaviour is destroyed, not the object that carries it.
  Scene::Destroy(comp.gameObjectEntity);
  comp = {.transform = gameObject.GetTransform(), .gameObjectEntity = gameObject.Add<GameObjectEntity>()};
  // The link back lets code that starts from the scene object find the entity, as PelToEntities
  // does.
  comp.gameObjectEntity->entity = entity;
}

}  // namespace Pelko::PelkoEcsEngineIntegration
