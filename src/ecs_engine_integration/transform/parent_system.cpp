#include "ecs_engine_integration/transform/parent_system.h"

namespace Pelko::PelkoEcsEngineIntegration {
namespace {

using namespace platform;

Ref<Transform> ParentOf(const ParentTransformComp& link) { return link.parentTransform; }

Ref<Transform> ParentOf(const ParentComp& link) {
  return link.parentEntity.IsAlive() ? link.parentEntity.GetComponent<TransformComp>().transform : nullptr;
}

template <class Link>
void Follow(const Ecs::Filter<Link, TransformComp>& children, bool withRotation) {
  children.ForEach([&](Ecs::Entity entity, const Link& link, const TransformComp& child) {
    const Ref<Transform> parent = ParentOf(link);
    if (!parent) return entity.Destroy();
    child.transform->SetPosition(parent->TransformPoint(link.localPosition));
    if (withRotation) child.transform->SetRotation(parent->Rotation() * link.localRotation);
  });
}

}  // namespace

void ParentSystem::Update() {
  Follow(parentFilter, true);
  Follow(parentTransformFilter, true);
  Follow(parentNoRotFilter, false);
  Follow(parentTransformNoRotFilter, false);
}

}  // namespace Pelko::PelkoEcsEngineIntegration
