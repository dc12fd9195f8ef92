#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/scene/transform.h"

namespace platform {

template <class T>
const TypeInfo& TypeOf();

/// Whether a search also looks at objects that are switched off, and under them.
enum class Inactive { Skip, Include };

/// A node of the scene, or of a template. It owns its behaviours; the functions of `Scene` make and destroy it.
/// Searches match derived classes too, and list a hierarchy depth first, parents before children.
class SceneObject final : public Object {
 public:
  Transform& GetTransform() const { return *transform; }

  bool ActiveSelf() const { return activeSelf; }
  /// It and all its ancestors are switched on, and it is part of the scene. Never true inside a template.
  bool Active() const { return active; }
  void SetActive(bool value);

  /// On an active object the behaviour's OnCreate and OnEnable run before this returns.
  /// Adding a class for the first time needs "platform/types/type_builder.h".
  template <std::derived_from<Behaviour> T>
  T& Add() {
    return static_cast<T&>(Add(TypeOf<T>()));
  }
  Behaviour& Add(const TypeInfo& type);

  /// The first `T`; empty when there is none.
  template <class T>
  Ref<T> Get() const {
    for (const auto& behaviour : behaviours) {
      if (T* match = dynamic_cast<T*>(behaviour.get())) return match;
    }
    return {};
  }

  template <class T>
  T& GetOrAdd() {
    const Ref<T> existing = Get<T>();
    return existing ? *existing : Add<T>();
  }

  /// Calls `visit(T&)` on each `T` that the object has now, in order, without allocating. `visit` may add behaviours
  /// but must not destroy any at once.
  template <class T, class Visit>
  void ForEach(Visit&& visit) const {
    for (std::size_t i = 0, count = behaviours.size(); i < count && i < behaviours.size(); ++i) {
      if (T* match = dynamic_cast<T*>(behaviours[i].get())) visit(*match);
    }
  }

  template <class T>
  std::vector<Ref<T>> GetAll() const {
    std::vector<Ref<T>> found;
    ForEach<T>([&](T& match) { found.emplace_back(match); });
    return found;
  }

  /// On the object itself and on its descendants. Only switches below the object count, so it works in templates.
  template <class T>
  std::vector<Ref<T>> GetAllInChildren(Inactive inactive = Inactive::Skip) const {
    std::vector<Ref<T>> found;
    Collect(found, inactive);
    return found;
  }

  template <class T>
  Ref<T> GetInChildren(Inactive inactive = Inactive::Skip) const {
    const std::vector<Ref<T>> found = GetAllInChildren<T>(inactive);
    return found.empty() ? Ref<T>() : found.front();
  }

  /// On the object itself, or else on its nearest ancestor that has one.
  template <class T>
  Ref<T> GetInParents() const {
    for (const Transform* at = transform; at; at = at->parent) {
      if (const Ref<T> match = at->GetObject().template Get<T>()) return match;
    }
    return {};
  }

  std::string name;
  std::string tag = "Untagged";
  int layer = 0;

 private:
  friend class SceneRuntime;
  friend class Transform;

  SceneObject() = default;

  template <class T>
  void Collect(std::vector<Ref<T>>& found, Inactive inactive) const {
    ForEach<T>([&](T& match) { found.emplace_back(match); });
    for (const Transform* child : transform->children) {
      const SceneObject& object = child->GetObject();
      if (object.activeSelf || inactive == Inactive::Include) object.Collect(found, inactive);
    }
  }

  std::vector<std::unique_ptr<Behaviour>> behaviours;  // The transform comes first.
  Transform* transform = nullptr;
  std::size_t storageIndex = 0;
  bool activeSelf = true;
  bool active = false;
  bool inScene = false;
  bool survivesSceneChange = false;
  bool dying = false;
};

inline Transform& Behaviour::GetTransform() const { return object->GetTransform(); }

}  // namespace platform
