#include "ecs_engine_integration/transform/parent_system.h"

#include <algorithm>

namespace Pelko::PelkoEcsEngineIntegration {

using namespace platform;
using Ecs::Entity;

namespace {

Ref<Transform> ParentOf(const ParentTransformComp& link) { return link.parentTransform; }

/// A living parent must have TransformComp.
Ref<Transform> ParentOf(const ParentComp& link) {
  return link.parentEntity.IsAlive() ? link.parentEntity.GetComponent<TransformComp>().transform : nullptr;
}

/// The parent's entity, when it has one.
Entity EntityOf(const ParentComp& link) { return link.parentEntity; }

Entity EntityOf(const ParentTransformComp& link) {
  const Ref<GameObjectEntity> view =
      link.parentTransform ? link.parentTransform->GetObject().Get<GameObjectEntity>() : nullptr;
  return view ? view->entity : Entity::Null;
}

}  // namespace

void ParentSystem::Update() {
  placed.clear();
  Follow(parentFilter);
  Follow(parentTransformFilter);
  Follow(parentNoRotFilter);
  Follow(parentTransformNoRotFilter);
  faults.EndPass();
}

template <class Link>
void ParentSystem::Follow(const Ecs::Filter<Link, TransformComp>& children) {
  children.ForEach([&](Entity entity, const Link& link, const TransformComp& child) {
    if (!child.transform) return;  // It went with an ancestor, and its entity follows shortly.
    placing.clear();
    faults.Guard(entity, [&] { Place(entity, link, child); });
  });
}

template <class Link>
void ParentSystem::Place(Entity entity, const Link& link, const TransformComp& child) {
  if (std::ranges::find(placed, entity) != placed.end()) return;
  if (std::ranges::find(placing, entity) != placing.end()) {
    throw std::logic_error(entity.ToString() + " follows itself through its parents");
  }
  placing.push_back(entity);

  const Ref<Transform> parent = ParentOf(link);
  if (!parent) return entity.Destroy();
  PlaceFirst(EntityOf(link));
  child.transform->SetPosition(parent->TransformPoint(link.localPosition));
  if (!entity.HasTag<ParentNoRotationSyncComp>()) child.transform->SetRotation(parent->Rotation() * link.localRotation);
  placed.push_back(entity);
}

/// A parent that follows a parent of its own is placed before its children, whatever the order of their rows.
void ParentSystem::PlaceFirst(Entity parent) {
  if (!parent.IsAlive() || !parent.HasComponent<TransformComp>()) return;
  const TransformComp& view = parent.GetComponent<TransformComp>();
  if (!view.transform) return;
  if (parent.HasComponent<ParentComp>()) {
    Place(parent, parent.GetComponent<ParentComp>(), view);
  } else if (parent.HasComponent<ParentTransformComp>()) {
    Place(parent, parent.GetComponent<ParentTransformComp>(), view);
  }
}

}  // namespace Pelko::PelkoEcsEngineIntegration
