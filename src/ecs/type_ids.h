#pragma once

#include <memory>
#include <span>
#include <string>
#include <typeindex>
#include <unordered_map>

#include "ecs/markers.h"

namespace Pelko::Ecs {

class IComponentPool;

using Type = std::type_index;
using PoolFactory = std::unique_ptr<IComponentPool> (*)();

[[noreturn]] void ThrowUnregistered(Type type);

/// A type's place in the list of its kind (see TypeManager), set when the first world is built.
template <class T, class Kind>
struct TypeId {
  static int Get() {
    if (id < 0) ThrowUnregistered(typeid(T));
    return id;
  }

  static inline int id = -1;
};

template <ComponentType T>
using ComponentId = TypeId<T, IComponent>;
template <TagType T>
using TagId = TypeId<T, ITag>;

class TypeIdHashTable {
 public:
  explicit TypeIdHashTable(int nBuckets) : buckets(static_cast<std::size_t>(nBuckets)) {}

  void Add(Type type, int id) { buckets.emplace(type, id); }
  /// Throws for a type that was never added.
  int GetId(Type type) const;

 private:
  std::unordered_map<Type, int> buckets;
};

// Each of these runs its kind's Init when that is still due. A list of names reads "A,B,".

namespace ComponentIdManager {
void Init();
int NumberOfComponents();
Type GetComponentType(int componentId);
int GetComponentId(Type type);
PoolFactory GetComponentPoolType(int componentId);
const std::string& GetComponentName(int componentId);
std::string GetComponentNames(std::span<const int> componentIds);
}  // namespace ComponentIdManager

namespace TagIdManager {
void Init();
int NumberOfTags();
Type GetTagType(int tagId);
int GetTagId(Type type);
const std::string& GetTagName(int tagId);
std::string GetTagNames(std::span<const int> tagIds);
}  // namespace TagIdManager

}  // namespace Pelko::Ecs
