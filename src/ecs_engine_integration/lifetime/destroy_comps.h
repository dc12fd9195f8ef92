/*
 * Holds the conditions under which DestroySystem ends an entity, along with the types that let a
 * scene object carry them. The conditions are independent, and the first one met ends the entity.
 */
#pragma once

#include "ecs_engine_integration/authoring/serialized_component.h"

namespace Pelko::PelkoEcsEngineIntegration::DestroySystems {

// An entity with 0 or less left ends in the next LateUpdate, so a default value gives it no time.
struct DestroyLaterComp : Ecs::IComponent {
  static void Describe(platform::TypeBuilder<DestroyLaterComp>& type);

  float lifeTime = 0;  ///< Seconds left.
};

struct DestroyOutOfScreenComp : Ecs::IComponent {
  static void Describe(platform::TypeBuilder<DestroyOutOfScreenComp>& type);

  // Size of the box set around the carrier's position; the carrier's rotation plays no part.
  platform::Vector3 boundSize;
};

/// Ends its carrier once `entity` is no longer alive.
struct DestroyTogetherComp : Ecs::IComponent {
  Ecs::Entity entity;
};

struct DestroyLaterSerialized final : SerializedComponent<DestroyLaterComp> {};
struct DestroyOutOfScreenSerialized final : SerializedComponent<DestroyOutOfScreenComp> {};

struct DestroyTogetherSerialized final : SerializedComponent<DestroyTogetherComp> {
  static void Describe(platform::TypeBuilder<DestroyTogetherSerialized>& type);

  // Reads the entity once, so the partner must have its entity by now: one that is not alive ends
  // the carrier in the next LateUpdate.
  DestroyTogetherComp MakeComponent(Ecs::World&) override { return {.entity = gameObjectEntity->entity}; }

  platform::Ref<GameObjectEntity> gameObjectEntity;
};

}  // namespace Pelko::PelkoEcsEngineIntegration::DestroySystems
