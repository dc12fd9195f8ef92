#pragma once

#include "ecs_engine_integration/entity_faults.h"
#include "ecs_engine_integration/transform/transform_comp.h"

namespace Pelko::PelkoEcsEngineIntegration {

// These keep an entity at a fixed pose in a parent's space, and end it with the parent.

struct ParentComp : Ecs::IComponent {
  Ecs::Entity parentEntity;
  platform::Vector3 localPosition;
  platform::Quaternion localRotation;
};

struct ParentTransformComp : Ecs::IComponent {
  platform::Ref<platform::Transform> parentTransform;
  platform::Vector3 localPosition;
  platform::Quaternion localRotation;
};

/// The entity follows its parent's position only.
struct ParentNoRotationSyncComp : Ecs::ITag {};

class ParentSystem final : public Ecs::System {
 public:
  void Wire(Ecs::Wiring& wiring) override {
    wiring(parentFilter, parentTransformFilter, parentNoRotFilter, parentTransformNoRotFilter);
  }
  void Update() override;

 private:
  using OfEntity = Ecs::Filter<ParentComp, TransformComp>;
  using OfTransform = Ecs::Filter<ParentTransformComp, TransformComp>;

  OfEntity parentFilter = OfEntity().ExcludeTag<ParentNoRotationSyncComp>();
  OfTransform parentTransformFilter = OfTransform().ExcludeTag<ParentNoRotationSyncComp>();
  OfEntity parentNoRotFilter = OfEntity().Tag<ParentNoRotationSyncComp>();
  OfTransform parentTransformNoRotFilter = OfTransform().Tag<ParentNoRotationSyncComp>();
  EntityFaults faults;
};

}  // namespace Pelko::PelkoEcsEngineIntegration
