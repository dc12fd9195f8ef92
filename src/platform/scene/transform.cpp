/*
 * Keeps each pose as values local to the parent and works out the world matrix only when it is
 * read. Setters store a local value and call MarkStale, which spreads down through the children; a
 * later read calls Refresh, which brings the parents up to date first. The world setters convert
 * into the parent's space and end in the local ones.
 */
#include "platform/scene/transform.h"

#include <algorithm>

#include "platform/scene/engine.h"
#include "platform/scene/scene_runtime.h"
#include "platform/types/type_builder.h"

namespace platform {
namespace {

Vector3 DivideOrZero(const Vector3& v, const Vector3& by) {
  return {by.x == 0 ? 0 : v.x / by.x, by.y == 0 ? 0 : v.y / by.y, by.z == 0 ? 0 : v.z / by.z};
}

}  // namespace

void Transform::Describe(TypeBuilder<Transform>& type) {
  // This is the offset, not LocalPosition, which adds the Origin that a derived type may override.
  type.Property("position", &Transform::Offset, &Transform::SetOffset)
      .Property("rotation", &Transform::LocalRotation, &Transform::SetLocalRotation)
      .Property("scale", &Transform::LocalScale, &Transform::SetLocalScale);
}

void Transform::SetOffset(const Vector3& value) {
  offset = value;
  MarkStale();
}

void Transform::SetLocalRotation(const Quaternion& rotation) {
  localRotation = Normalized(rotation);
  MarkStale();
}

void Transform::SetLocalScale(const Vector3& scale) {
  localScale = scale;
  MarkStale();
}

Quaternion Transform::Rotation() const { return parent ? parent->Rotation() * localRotation : localRotation; }

void Transform::SetPosition(const Vector3& position) {
  SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(const Quaternion& rotation) {
  SetLocalRotation(parent ? Inverse(parent->Rotation()) * Normalized(rotation) : rotation);
}

void Transform::SetPose(const Vector3& position, const Quaternion& rotation) {
  SetPosition(position);
  SetRotation(rotation);
}

Vector3 Transform::LossyScale() const {
  if (!parent) return localScale;
  // Taking the turn out of the world matrix leaves the scale on its diagonal: under a parent
  // scaled (2, 1, 1), a child of scale 1 turned 90 degrees about z gives (1, 2, 1).
  const glm::mat3 unturned = glm::mat3_cast(Inverse(Rotation())) * glm::mat3(LocalToWorld());
  return {unturned[0].x, unturned[1].y, unturned[2].z};
}

Vector3 Transform::InverseTransformPoint(const Vector3& world) const {
  const Vector3 inParent = parent ? parent->InverseTransformPoint(world) : world;
  return DivideOrZero(Inverse(localRotation) * (inParent - LocalPosition()), localScale);
}

void Transform::SetParent(Ref<Transform> newParent, KeepPose keep) {
  // Read before Reparent, since the same local values mean another world pose under another
  // parent.
  const Vector3 position = Position();
  const Quaternion rotation = Rotation();
  const Vector3 scale = LossyScale();

  SceneRuntime& runtime = Engine::Current().Runtime();
  runtime.Reparent(*this, newParent.Get());
  if (keep == KeepPose::World) {
    SetPose(position, rotation);
    // At scale 1, LossyScale gives the parents' share along the axes just set: a world scale of 3
    // under a parent of 2 becomes 1.5.
    SetLocalScale(Vector3(1));
    SetLocalScale(DivideOrZero(scale, LossyScale()));
  }
  runtime.Settle(GetObject());
}

Transform& Transform::Child(int index) const {
  if (index < 0 || index >= ChildCount()) {
    throw std::out_of_range(GetObject().name + " has no child " + std::to_string(index));
  }
  return *children[index];
}

std::vector<Ref<Transform>> Transform::Children() const { return {children.begin(), children.end()}; }

Ref<Transform> Transform::Find(std::string_view path) const {
  const std::size_t slash = path.find('/');
  // Follows only the first child of that name, even if a later namesake holds the rest of the
  // path.
  const auto child = std::ranges::find_if(
      children, [&](const Transform* candidate) { return candidate->GetObject().name == path.substr(0, slash); });
  if (child == children.end()) return {};
  return slash == std::string_view::npos ? *child : (*child)->Find(path.substr(slash + 1));
}

bool Transform::IsUnder(const Transform& ancestor) const {
  return this == &ancestor || (parent && parent->IsUnder(ancestor));
}

void Transform::MarkStale() {
  if (std::exchange(stale, true)) return;
  for (Transform* child : children) child->MarkStale();
}

void Transform::Refresh() const {
  localToWorld = Trs(LocalPosition(), localRotation, localScale);
  // Reading through LocalToWorld freshens the parent too. A fresh child under a stale parent would
  // miss later changes, because MarkStale stops at whatever is stale already.
  if (parent) localToWorld = parent->LocalToWorld() * localToWorld;
  stale = false;
  ++version;
}

}  // namespace platform
