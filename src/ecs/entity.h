#pragma once

#include <any>
#include <span>
#include <string>

#include "ecs/type_ids.h"
#include "platform/types/ref.h"

namespace Pelko::PelkoEcsEngineIntegration {

struct DebugNameComp : Ecs::IComponent {
  std::string name;
};

}  // namespace Pelko::PelkoEcsEngineIntegration

namespace Pelko::Ecs {

class Archetype;
class World;

struct EntityId {
  bool operator==(const EntityId&) const = default;

  int idx = 0;
  int generationId = 0;
};

/// The name of an entity, to be copied freely; its operations are its World's (the templates come with "ecs/world.h").
///
/// A handle is dead once its entity is destroyed or its world has ended. A dead handle has nothing, reading through it
/// throws and changes through it do nothing. Using a handle that never had a world throws.
struct Entity {
  /// Not the same as a default-constructed handle, whose id is that of a world's first entity.
  static const Entity Null;

  constexpr Entity() = default;
  Entity(World& world, int idx, int generationId);

  bool IsAlive() const;
  bool IsNull() const { return id == Null.id; }

  /// The world is not compared.
  bool operator==(const Entity& other) const { return id == other.id; }
  bool Equals(const Entity& other) const { return *this == other; }
  bool Equals(const std::any& obj) const { return obj.type() == typeid(Entity) && *this == std::any_cast<Entity>(obj); }
  int GetHashCode() const { return static_cast<int>(static_cast<unsigned>(id.idx) * 397u) ^ id.generationId; }
  std::string ToString() const;

  template <ComponentType T>
  void AddComponent(T componentValue = {}) const;
  template <ComponentType T>
  void RemoveComponent() const;
  /// Good until an entity leaves this one's archetype; entities joining it, its pools growing and iterations ending
  /// leave the reference and every write through it in place.
  template <ComponentType T>
  T& GetComponent() const;
  template <ComponentType T>
  bool HasComponent() const;

  template <TagType T>
  void AddTag() const;
  template <TagType T>
  void RemoveTag() const;
  template <TagType T>
  bool HasTag() const;

  template <ComponentType T>
  void DisableComponent() const;
  template <ComponentType T>
  void EnableComponent() const;
  template <ComponentType T>
  bool HasDisabledComponent() const;

  void AddComponents(std::span<const std::any> componentValues) const;
  void RemoveComponents(std::span<const Type> componentTypes) const;
  void AddTags(std::span<const Type> tagTypes) const;
  void RemoveTags(std::span<const Type> tagTypes) const;
  void AddTagAndComponents(std::span<const std::any> componentValues, std::span<const int> componentIds,
                           std::span<const int> tagIds) const;
  void AddTagAndComponents(std::span<const std::any> componentValues, std::span<const Type> tagTypes) const;

  void Destroy() const;

  /// Null until the entity has had a component or tag.
  Archetype* GetArchetype() const;

  void SetName(std::string name) const;
  std::string GetName() const;

  EntityId id;
  platform::Ref<World> world;

 private:
  explicit constexpr Entity(EntityId id) : id(id) {}

  /// Null when the world has ended.
  World* Home() const;
  [[noreturn]] void ThrowUnreadable() const;
};

inline constexpr Entity Entity::Null{EntityId{-1, -1}};

}  // namespace Pelko::Ecs

template <>
struct std::hash<Pelko::Ecs::Entity> {
  std::size_t operator()(const Pelko::Ecs::Entity& entity) const noexcept {
    return static_cast<unsigned>(entity.GetHashCode());
  }
};
