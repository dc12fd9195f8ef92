/*
 * Moves, resets and walks transforms and the hierarchy below them. The coordinate setters share
 * one read, patch and write step, so what they don't name keeps its value. The walks hold a Ref to
 * each transform instead of a plain reference, because a visitor may destroy objects on the way,
 * and they test it again before going on. Collecting, setting layers and finding components in
 * children all build on these two walks.
 */
#include "pelkolib/extensions/transform_extensions.h"

#include <optional>
#include <queue>

#include "platform/scene/scene.h"

namespace PelkoLib {

using namespace platform;

namespace {

/// New values for some of a vector's coordinates.
struct Patch {
  // An empty optional keeps the old coordinate, so 0 is a value like any other: x = 0 over (1, 2,
  // 3) gives (0, 2, 3).
  Vector3 Over(const Vector3& old) const { return {x.value_or(old.x), y.value_or(old.y), z.value_or(old.z)}; }

  std::optional<float> x, y, z;
};

// Works in world space. Under a rotated parent, changing one world coordinate may therefore change
// several local ones.
void PatchPosition(Transform& trans, const Patch& patch) { trans.SetPosition(patch.Over(trans.Position())); }
void PatchLocalPosition(Transform& trans, const Patch& patch) {
  trans.SetLocalPosition(patch.Over(trans.LocalPosition()));
}
void PatchLocalScale(Transform& trans, const Patch& patch) { trans.SetLocalScale(patch.Over(trans.LocalScale())); }

/// Over the children as they are now; `visit` may destroy any of them.
void ForEachChild(const Transform& parent, const ObjectVisitor& visit) {
  for (const Ref<Transform> child : parent.Children()) {
    // An earlier visit may have destroyed this child, and its Ref then tests false.
    if (child) visit(child->GetObject());
  }
}

// Both walks visit the transform itself first, so it is element 0 of the result. The Refs let a
// caller notice objects that are destroyed later.
std::vector<Ref<Transform>> Collect(Transform& transform, void (*walk)(Transform&, const ObjectVisitor&)) {
  std::vector<Ref<Transform>> found;
  walk(transform, [&](SceneObject& object) { found.emplace_back(object.GetTransform()); });
  return found;
}

}  // namespace

void PelReset(Transform& trans) {
  PelResetLocal(trans);
  // This has to come last: resetting the local position afterwards would put the object back on
  // its parent's origin.
  trans.SetPosition({});
}

void PelResetLocal(Transform& transform) {
  transform.SetLocalPosition({});
  transform.SetLocalRotation({});
  // A neutral scale is 1 along each axis; the zero vector used for the position would flatten the
  // object to nothing.
  transform.SetLocalScale(Vector3(1));
}

void PelMoveTowards(Transform& transform, const Vector3& targetPos, float distance) {
  transform.SetPosition(MoveTowards(transform.Position(), targetPos, distance));
}

void PelMoveTowardsLocal(Transform& transform, const Vector3& targetPos, float distance) {
  transform.SetLocalPosition(MoveTowards(transform.LocalPosition(), targetPos, distance));
}

void PelScaleTowardLocal(Transform& transform, const Vector3& targetScale, float amount) {
  transform.SetLocalScale(MoveTowards(transform.LocalScale(), targetScale, amount));
}

void PelRotateTowards(Transform& transform, const Quaternion& targetRotation, float angle) {
  transform.SetRotation(RotateTowards(transform.Rotation(), targetRotation, angle));
}

void PelRotateTowardsLocal(Transform& transform, const Quaternion& targetRotation, float angle) {
  transform.SetLocalRotation(RotateTowards(transform.LocalRotation(), targetRotation, angle));
}

void PelSetX(Transform& trans, float x) { PatchPosition(trans, {x, {}, {}}); }
void PelSetY(Transform& trans, float y) { PatchPosition(trans, {{}, y, {}}); }
void PelSetZ(Transform& trans, float z) { PatchPosition(trans, {{}, {}, z}); }
void PelSetXY(Transform& trans, float x, float y) { PatchPosition(trans, {x, y, {}}); }
void PelSetXY(Transform& trans, const Vector2& pos) { PelSetXY(trans, pos.x, pos.y); }
void PelSetXZ(Transform& trans, float x, float z) { PatchPosition(trans, {x, {}, z}); }
void PelSetYZ(Transform& trans, float y, float z) { PatchPosition(trans, {{}, y, z}); }

void PelSetLocalX(Transform& trans, float x) { PatchLocalPosition(trans, {x, {}, {}}); }
void PelSetLocalY(Transform& trans, float y) { PatchLocalPosition(trans, {{}, y, {}}); }
void PelSetLocalZ(Transform& trans, float z) { PatchLocalPosition(trans, {{}, {}, z}); }
void PelSetLocalXY(Transform& trans, float x, float y) { PatchLocalPosition(trans, {x, y, {}}); }
void PelSetLocalXZ(Transform& trans, float x, float z) { PatchLocalPosition(trans, {x, {}, z}); }
void PelSetLocalYZ(Transform& trans, float y, float z) { PatchLocalPosition(trans, {{}, y, z}); }

void PelSetLocalScaleX(Transform& trans, float x) { PatchLocalScale(trans, {x, {}, {}}); }
void PelSetLocalScaleY(Transform& trans, float y) { PatchLocalScale(trans, {{}, y, {}}); }
void PelSetLocalScaleZ(Transform& trans, float z) { PatchLocalScale(trans, {{}, {}, z}); }
void PelSetLocalScaleXY(Transform& trans, float x, float y) { PatchLocalScale(trans, {x, y, {}}); }
void PelSetLocalScaleXZ(Transform& trans, float x, float z) { PatchLocalScale(trans, {x, {}, z}); }
void PelSetLocalScaleYZ(Transform& trans, float y, float z) { PatchLocalScale(trans, {{}, y, z}); }

void PelIterateHierarchyDepthFirst(Transform& transform, const ObjectVisitor& visit) {
  // The visitor may destroy this very object, after which the parameter must not be touched. The
  // Ref outlives it and can still be tested.
  const Ref<Transform> current = transform;
  visit(current->GetObject());
  if (!current) return;
  // Each child's whole subtree is finished before the next child begins. For a root with children
  // A and B, and A1 under A, the order is root, A, A1, B.
  ForEachChild(*current, [&](SceneObject& child) { PelIterateHierarchyDepthFirst(child.GetTransform(), visit); });
}

void PelIterateHierarchyBreadthFirst(Transform& transform, const ObjectVisitor& visit) {
  std::queue<Ref<Transform>> waiting;
  // The front entry is popped only after its children have joined the back, so a level is finished
  // before the next begins: root, A, B, A1 for a root with children A and B, and A1 under A.
  for (waiting.emplace(transform); !waiting.empty(); waiting.pop()) {
    const Ref<Transform> current = waiting.front();
    // Entries may wait here through many visits, so a transform can be gone by the time its turn
    // comes.
    if (current) visit(current->GetObject());
    // `current` is tested anew because its own visit may have destroyed it. No visit runs inside
    // this loop, so the indices stay valid.
    for (int i = 0; current && i < current->ChildCount(); ++i) waiting.emplace(current->Child(i));
  }
}

std::vector<Ref<Transform>> PelGetAllChildDepthFirst(Transform& transform) {
  return Collect(transform, PelIterateHierarchyDepthFirst);
}

std::vector<Ref<Transform>> PelGetAllChildBreadthFirst(Transform& transform) {
  return Collect(transform, PelIterateHierarchyBreadthFirst);
}

// The starting transform's own name is not compared.
Ref<Transform> PelGetChildByName(const Transform& transform, std::string_view name) {
  for (const Ref<Transform> child : transform.Children()) {
    if (child->GetObject().name == name) return child;
    // A child's subtree is searched before its next sibling, so a deep match under the first child
    // wins over a direct second child of the same name.
    if (const Ref<Transform> found = PelGetChildByName(*child, name)) return found;
  }
  return {};
}

void PelActivateChildren(Transform& trans) {
  ForEachChild(trans, [](SceneObject& child) { child.SetActive(true); });
}

void PelDeactivateChildren(Transform& trans) {
  ForEachChild(trans, [](SceneObject& child) { child.SetActive(false); });
}

void PelDestroyChildren(Transform& trans) {
  ForEachChild(trans, [](SceneObject& child) { Scene::Destroy(child); });
}

// The parent loses children while the walk runs. That works because ForEachChild goes over the
// children as they stood at its start.
void PelDestroyChildrenImmediate(Transform& trans) {
  ForEachChild(trans, [](SceneObject& child) { Scene::DestroyNow(child); });
}

Transform& PelEmptyChild(Transform& transform, std::string name) {
  return Scene::Create(std::move(name), transform).GetTransform();
}

}  // namespace PelkoLib
