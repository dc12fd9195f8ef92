#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/scene_object.h"

/// Making, finding and destroying the objects of the running engine's scene.
namespace platform::Scene {

/// An empty, active object. `parent` may lie in a template, as it does for a validation hook.
SceneObject& Create(std::string name = "New Object", Ref<Transform> parent = {});
/// The same with a RectTransform.
SceneObject& CreateRect(std::string name, Ref<Transform> parent = {});

/// Copies a template or a scene object, with its name and local pose and everything under it, into the scene.
/// References within the tree lead to the copy's own objects. The copy's OnCreate callbacks run before this returns.
SceneObject& Clone(const SceneObject& original, Ref<Transform> parent = {});
SceneObject& Clone(const SceneObject& original, const Vector3& position, const Quaternion& rotation);

// At the end of the frame; an object takes everything under it along. Nothing happens for an empty or dead Ref.
void Destroy(Ref<SceneObject> object);
void Destroy(Ref<Behaviour> behaviour);

// The same at once. The memory stays until the frame ends, so a behaviour may destroy itself.
void DestroyNow(Ref<SceneObject> object);
void DestroyNow(Ref<Behaviour> behaviour);

// Whether it is to be destroyed at the end of this frame: by itself, with an ancestor or, for a behaviour, with its
// object.
bool Doomed(const SceneObject& object);
bool Doomed(const Behaviour& behaviour);

/// Moves the object to the scene's root, where later scene changes leave it.
void KeepAcrossScenes(SceneObject& object);

/// Oldest first, inactive ones included.
std::vector<Ref<SceneObject>> Roots();

/// The first active object of that name; empty when there is none.
Ref<SceneObject> Find(std::string_view name);

/// Every `T` on an active object, in hierarchy order.
template <class T>
std::vector<Ref<T>> FindAll() {
  std::vector<Ref<T>> found;
  for (const Ref<SceneObject> root : Roots()) {
    if (!root->Active()) continue;
    for (const Ref<T> match : root->template GetAllInChildren<T>()) found.push_back(match);
  }
  return found;
}

template <class T>
Ref<T> FindFirst() {
  const std::vector<Ref<T>> found = FindAll<T>();
  return found.empty() ? Ref<T>() : found.front();
}

}  // namespace platform::Scene
