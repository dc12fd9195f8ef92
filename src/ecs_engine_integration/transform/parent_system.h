#pragma once

#include <cstdint>
#include <vector>

#include "ecs_engine_integration/entity_faults.h"
#include "ecs_engine_integration/transform/transform_comp.h"

namespace Pelko::PelkoEcsEngineIntegration {

// These keep an entity at a fixed pose in a parent's space, and end it with the parent. A parent may follow a parent of
// its own; a cycle of parents is refused.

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
  template <class Link>
  void Follow(const Ecs::Filter<Link, TransformComp>& children);
  /// Places the entity, after those of its ancestors that follow parents of their own and are still to be placed.
  void PlaceChain(Ecs::Entity entity);
  /// The entity's parent when that follows a parent of its own and is still to be placed in this update.
  Ecs::Entity ParentToPlace(Ecs::Entity entity);
  std::uint32_t& MarkOf(Ecs::Entity entity);

  using OfEntity = Ecs::Filter<ParentComp, TransformComp>;
  using OfTransform = Ecs::Filter<ParentTransformComp, TransformComp>;

  OfEntity parentFilter = OfEntity().ExcludeTag<ParentNoRotationSyncComp>();
  OfTransform parentTransformFilter = OfTransform().ExcludeTag<ParentNoRotationSyncComp>();
  OfEntity parentNoRotFilter = OfEntity().Tag<ParentNoRotationSyncComp>();
  OfTransform parentTransformNoRotFilter = OfTransform().Tag<ParentNoRotationSyncComp>();
  EntityFaults faults;             ///< A parent without TransformComp, and a cycle of parents.
  std::vector<Ecs::Entity> chain;  ///< The entity being placed, and above it the ancestors to place before it.
  /// By entity slot: `update` once placed in this update, and one more while in `chain`.
  std::vector<std::uint32_t> marks;
  std::uint32_t update = 0;  ///< Even, and new for each update.
};

}  // namespace Pelko::PelkoEcsEngineIntegration
