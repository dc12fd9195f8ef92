#include "ecs_engine_integration/transform/parent_system.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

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

bool HasLink(Entity entity) { return entity.HasComponent<ParentComp>() || entity.HasComponent<ParentTransformComp>(); }

/// Calls `use` with the entity's link; one with both follows its parent entity.
template <class Use>
decltype(auto) WithLink(Entity entity, Use&& use) {
  if (entity.HasComponent<ParentComp>()) return use(entity.GetComponent<ParentComp>());
  return use(entity.GetComponent<ParentTransformComp>());
}

/// Sets the pose in the parent's space, or ends the entity when its parent has gone.
template <class Link>
void Place(Entity entity, const Link& link) {
  const Ref<Transform> child = entity.GetComponent<TransformComp>().transform;
  if (!child) return;  // It went with an ancestor just now.
  const Ref<Transform> parent = ParentOf(link);
  if (!parent) return entity.Destroy();
  child->SetPosition(parent->TransformPoint(link.localPosition));
  if (!entity.HasTag<ParentNoRotationSyncComp>()) child->SetRotation(parent->Rotation() * link.localRotation);
}

}  // namespace

void ParentSystem::Update() {
  update += 2;
  if (update == 0) {  // After four billion updates, the marks of the first ones must not come back to life.
    std::ranges::fill(marks, 0);
    update = 2;
  }
  faults.RunPass([&] {
    Follow(parentFilter);
    Follow(parentTransformFilter);
    Follow(parentNoRotFilter);
    Follow(parentTransformNoRotFilter);
  });
}

template <class Link>
void ParentSystem::Follow(const Ecs::Filter<Link, TransformComp>& children) {
  children.ForEach([&](Entity entity, const Link&, const TransformComp& child) {
    // Without a transform it went with an ancestor, and its entity follows shortly.
    if (!child.transform || MarkOf(entity) == update) return;
    faults.Guard(entity, [&] { PlaceChain(entity); });
  });
}

/// A parent that follows a parent of its own is placed before its children, whatever the order of their rows. The
/// chain is walked up and then placed down in a loop, so that its length is bounded by memory alone.
///
/// Each member's fault is its own: a member whose parent has no TransformComp fails alone, and those below it follow it
/// where it stands; the members of a cycle fail, and those below the cycle follow it. Every member ends the update
/// marked as handled, whether it was placed or failed, so that no later walk takes it for a member of its own chain.
void ParentSystem::PlaceChain(Entity entity) {
  chain.assign(1, entity);
  MarkOf(entity) = update + 1;
  std::size_t cycle = std::numeric_limits<std::size_t>::max();  // Where the chain enters a cycle, if it does.
  for (Entity parent = ParentToPlace(entity); !parent.IsNull(); parent = ParentToPlace(parent)) {
    if (MarkOf(parent) == update + 1) {
      cycle = static_cast<std::size_t>(std::ranges::find(chain, parent) - chain.begin());
      break;
    }
    chain.push_back(parent);
    MarkOf(parent) = update + 1;
  }
  for (std::size_t i = chain.size(); i-- > 0;) {
    const Entity member = chain[i];
    faults.Guard(member, [&] {
      if (i >= cycle) throw std::logic_error(member.ToString() + " follows itself through its parents");
      WithLink(member, [&](const auto& link) { Place(member, link); });
    });
    MarkOf(member) = update;
  }
}

Entity ParentSystem::ParentToPlace(Entity entity) {
  const Entity parent = WithLink(entity, [](const auto& link) { return EntityOf(link); });
  if (parent.world != world || !parent.IsAlive() || MarkOf(parent) == update || !HasLink(parent) ||
      !parent.HasComponent<TransformComp>() || !parent.GetComponent<TransformComp>().transform) {
    return Entity::Null;
  }
  return parent;
}

std::uint32_t& ParentSystem::MarkOf(Entity entity) {
  const auto slot = static_cast<std::size_t>(entity.id.idx);
  if (slot >= marks.size()) marks.resize(std::max(slot + 1, 2 * marks.size()));
  return marks[slot];
}

}  // namespace Pelko::PelkoEcsEngineIntegration
