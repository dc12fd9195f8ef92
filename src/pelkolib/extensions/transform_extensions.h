#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/scene_object.h"

namespace PelkoLib {

/// To the world's origin; the rotation and the scale are reset against the parent.
void PelReset(platform::Transform& trans);
void PelResetLocal(platform::Transform& transform);

// A step never overshoots, and a negative one leads away from the target.
void PelMoveTowards(platform::Transform& transform, const platform::Vector3& targetPos, float distance);
void PelMoveTowardsLocal(platform::Transform& transform, const platform::Vector3& targetPos, float distance);
void PelScaleTowardLocal(platform::Transform& transform, const platform::Vector3& targetScale, float amount);
void PelRotateTowards(platform::Transform& transform, const platform::Quaternion& targetRotation, float angle);
void PelRotateTowardsLocal(platform::Transform& transform, const platform::Quaternion& targetRotation, float angle);

void PelSetX(platform::Transform& trans, float x);
void PelSetY(platform::Transform& trans, float y);
void PelSetZ(platform::Transform& trans, float z);
void PelSetXY(platform::Transform& trans, float x, float y);
void PelSetXY(platform::Transform& trans, const platform::Vector2& pos);
void PelSetXZ(platform::Transform& trans, float x, float z);
void PelSetYZ(platform::Transform& trans, float y, float z);

void PelSetLocalX(platform::Transform& trans, float x);
void PelSetLocalY(platform::Transform& trans, float y);
void PelSetLocalZ(platform::Transform& trans, float z);
void PelSetLocalXY(platform::Transform& trans, float x, float y);
void PelSetLocalXZ(platform::Transform& trans, float x, float z);
void PelSetLocalYZ(platform::Transform& trans, float y, float z);

void PelSetLocalScaleX(platform::Transform& trans, float x);
void PelSetLocalScaleY(platform::Transform& trans, float y);
void PelSetLocalScaleZ(platform::Transform& trans, float z);
void PelSetLocalScaleXY(platform::Transform& trans, float x, float y);
void PelSetLocalScaleXZ(platform::Transform& trans, float x, float z);
void PelSetLocalScaleYZ(platform::Transform& trans, float y, float z);

using ObjectVisitor = std::function<void(platform::SceneObject&)>;

// These four begin with the transform itself and include inactive objects. An object's children are taken right after
// its visit; one that is destroyed before its turn is left out.
void PelIterateHierarchyDepthFirst(platform::Transform& transform, const ObjectVisitor& visit);
void PelIterateHierarchyBreadthFirst(platform::Transform& transform, const ObjectVisitor& visit);
std::vector<platform::Ref<platform::Transform>> PelGetAllChildDepthFirst(platform::Transform& transform);
std::vector<platform::Ref<platform::Transform>> PelGetAllChildBreadthFirst(platform::Transform& transform);

/// The first descendant of that name, depth first; empty when there is none.
platform::Ref<platform::Transform> PelGetChildByName(const platform::Transform& transform, std::string_view name);

/// The first `T` of each descendant that has one, breadth first.
template <class T>
std::vector<platform::Ref<T>> PelGetComponentsInChildOnly(platform::Transform& transform) {
  std::vector<platform::Ref<T>> found;
  PelIterateHierarchyBreadthFirst(transform, [&](platform::SceneObject& object) {
    const platform::Ref<T> component = object.Get<T>();
    if (component && &object != &transform.GetObject()) found.push_back(component);
  });
  return found;
}

void PelActivateChildren(platform::Transform& trans);
void PelDeactivateChildren(platform::Transform& trans);
/// At the end of the frame.
void PelDestroyChildren(platform::Transform& trans);
void PelDestroyChildrenImmediate(platform::Transform& trans);

platform::Transform& PelEmptyChild(platform::Transform& transform, std::string name);

}  // namespace PelkoLib
