#pragma once

#include "pelkolib/extensions/transform_extensions.h"
#include "platform/scene/rect_transform.h"
#include "platform/scene/scene.h"
#include "platform/ui/canvas.h"

namespace PelkoLib {

// The first `T`, or all of them; at the end of the frame, or at once. Without a `T` nothing happens.

template <class T>
void PelRemoveComponent(platform::SceneObject& go) {
  platform::Scene::Destroy(go.Get<T>());
}

template <class T>
void RemoveComponent(platform::Behaviour& go) {
  PelRemoveComponent<T>(go.GetObject());
}

template <class T>
void PelRemoveComponentImmediate(platform::SceneObject& go) {
  platform::Scene::DestroyNow(go.Get<T>());
}

template <class T>
void PelRemoveComponents(platform::SceneObject& go) {
  for (const platform::Ref<T> component : go.GetAll<T>()) platform::Scene::Destroy(component);
}

template <class T>
void PelRemoveComponentsImmediate(platform::SceneObject& go) {
  for (const platform::Ref<T> component : go.GetAll<T>()) platform::Scene::DestroyNow(component);
}

template <class T>
T& PelAddComponentOnce(platform::SceneObject& go) {
  return go.GetOrAdd<T>();
}

template <class T>
std::vector<platform::Ref<T>> PelGetComponentsInChildOnly(platform::SceneObject& go) {
  return PelGetComponentsInChildOnly<T>(go.GetTransform());
}

// These two throw std::bad_cast for a plain transform.
platform::RectTransform& PelRectTransform(const platform::SceneObject& go);
platform::RectTransform& PelRectTransform(const platform::Behaviour& m);

platform::Vector2 PelSizeDelta(const platform::Canvas& c);

/// On the object and under it, but not on inactive objects.
void PelDisableChildButtons(platform::SceneObject& go);

void PelSetLayerApplyToChildren(platform::SceneObject& go, int layer);

platform::SceneObject& PelEmptyChild(platform::SceneObject& gameObject, std::string name);

}  // namespace PelkoLib
