#pragma once

#include <any>
#include <functional>

#include "ecs_engine_integration/scene_entities/game_object_entity.h"

namespace Pelko::PelkoEcsEngineIntegration {

/// Marks the methods that give an authored component its default value.
struct OnResetAttribute : platform::Marker {};

/// What the three kinds of authoring behaviour share: a file that names one need not name the GameObjectEntity.
class AuthoringBehaviour : public platform::Behaviour {
 public:
  void OnReset() override;
};

/// `SerializedComponent<T>` gives its object's entity a `T`; `SerializedComponent<>` is the base of them all.
template <class T = void>
class SerializedComponent;

template <>
class SerializedComponent<> : public AuthoringBehaviour {
 public:
  static void Describe(platform::TypeBuilder<SerializedComponent>& type);

  virtual std::any GetComponentData(Ecs::World& world) = 0;
  virtual int GetComponentId() const = 0;

  /// Also runs the methods marked with OnResetAttribute.
  void OnReset() override;

  /// When false the behaviour contributes nothing.
  bool add = true;

 protected:
  /// Calls the marked methods that the component's type declares, and hands each result to `store`.
  static void ApplyDefaults(platform::Instance component, const std::function<void(const std::any&)>& store);
};

template <class T>
class SerializedComponent : public SerializedComponent<> {
 public:
  static void Describe(platform::TypeBuilder<SerializedComponent>& type) {
    type.template Base<SerializedComponent<>>()
        .Field("component", &SerializedComponent::component)
        .Method("CallCustomReset", &SerializedComponent::CallCustomReset)
        .template Marked<OnResetAttribute>();
  }

  std::any GetComponentData(Ecs::World& world) final { return MakeComponent(world); }
  int GetComponentId() const final { return Ecs::ComponentId<T>::Get(); }

  /// The value for one entity. Override it when that takes more than a copy: links to other entities, for one.
  virtual T MakeComponent(Ecs::World&) { return component; }

  void CallCustomReset() {
    T copy = component;
    ApplyDefaults({&copy, &platform::TypeOf<T>()}, [&](const std::any& value) { component = std::any_cast<T>(value); });
  }

  T component{};
};

/// `SerializedTag<T>` gives its object's entity the tag `T`; `SerializedTag<>` is the base of them all.
template <class T = void>
class SerializedTag;

template <>
class SerializedTag<> : public AuthoringBehaviour {
 public:
  virtual int GetTagId() const = 0;
};

template <class T>
class SerializedTag : public SerializedTag<> {
 public:
  int GetTagId() const final { return Ecs::TagId<T>::Get(); }
};

/// Runs once at each set-up, when the entity has all its authored components and tags.
class SerializedAction : public AuthoringBehaviour {
 public:
  virtual void Action(Ecs::World& world, Ecs::Entity entity) = 0;
};

}  // namespace Pelko::PelkoEcsEngineIntegration
