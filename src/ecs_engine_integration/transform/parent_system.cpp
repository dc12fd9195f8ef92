#include "ecs_engine_integration/transform/parent_system.h"

namespace Pelko::PelkoEcsEngineIntegration {
namespace {

using namespace platform;

Ref<Transform> ParentOf(const ParentTransformComp& link) { return link.parentTransform; }

/// A living parent must have TransformComp.
Ref<Transform> ParentOf(const ParentComp& link) {
  return link.parentEntity.IsAlive() ? link.parentEntity.GetComponent<TransformComp>().transform : nullptr;
}

template <class Link>
void Follow(const Ecs::Filter<Link, TransformComp>& children, bool withRotation, EntityFaults& faults) {
  children.ForEach([&](Ecs::Entity entity, const Link& link, const TransformComp& child) {
    if (!child.transform) return;  // It went with an ancestor, and its entity follows shortly.
    faults.Guard(entity, [&] {
      const Ref<Transform> parent = ParentOf(link);
      if (!parent) return entity.Destroy();
      child.transform->SetPosition(parent->TransformPoint(link.localPosition));
      if (withRotation) child.transform->SetRotation(parent->Rotation() * link.localRotation);
    });
  });
}

}  // namespace

void ParentSystem::Update() {
  Follow(parentFilter, true, faults);
  Follow(parentTransformFilter, true, faults);
  Follow(parentNoRotFilter, false, faults);
  Follow(parentTransformNoRotFilter, false, faults);
  faults.Rethrow();
}

}  // namespace Pelko::PelkoEcsEngineIntegration
