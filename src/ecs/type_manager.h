#pragma once

#include <vector>

#include "ecs/component_pool.h"
#include "ecs/type_ids.h"

namespace Pelko::Ecs {

template <class... T>
struct TypeList {};

template <class... A, class... B>
constexpr TypeList<A..., B...> operator+(TypeList<A...>, TypeList<B...>) {
  return {};
}

/// The process's component and tag types. The core knows none itself: the program hands it both lists before the
/// first world is built, and a type's id is its place in its list.
namespace TypeManager {

struct Entry {
  const std::type_info* type;
  int* id;
  PoolFactory createPool;
};

/// Giving the same lists again does nothing; other lists throw while a world exists.
void SetTypes(std::vector<Entry> components, std::vector<Entry> tags);

template <ComponentType... Components, TagType... Tags>
void SetTypes(TypeList<Components...>, TypeList<Tags...>) {
  SetTypes({Entry{&typeid(Components), &ComponentId<Components>::id, &ComponentPool<Components>::Create}...},
           {Entry{&typeid(Tags), &TagId<Tags>::id, nullptr}...});
}

// For World, whose entities are laid out by the ids.
void NoteWorldBuilt();
void NoteWorldEnded();

std::vector<Type> GetComponentTypes();
std::vector<Type> GetTagTypes();

}  // namespace TypeManager
}  // namespace Pelko::Ecs
