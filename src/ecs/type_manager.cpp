/*
 * Keeps one registry for component types and one for tag types, and numbers each list by position.
 * SetTypes stores the lists without numbering them. The first call that needs an id goes through
 * Numbered, which writes the ids into the types' own static fields and fills the reverse table and
 * the names. A different list undoes that numbering, which is allowed only while the count of live
 * worlds is zero.
 */
#include "ecs/type_manager.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "platform/core/log.h"
#include "platform/core/type_name.h"

namespace Pelko::Ecs {
namespace {

using TypeManager::Entry;

// Raised at the end of World's constructor and lowered in its destructor; SetEntries reads it
// before it replaces a list.
int liveWorlds = 0;

/// The types of one kind.
class Registry {
 public:
  explicit Registry(const char* kind) : kind(kind) {}

  void SetEntries(std::vector<Entry> list) {
    // Each type has its own static `id`, so the same addresses in the same order mean the same
    // list, and its numbering stays.
    if (std::ranges::equal(list, entries, {}, &Entry::id, &Entry::id)) return;
    if (liveWorlds > 0) throw std::logic_error(fmt::format("the list of {} cannot change while a world exists", kind));
    // Back at -1, TypeId::Get throws for a type that the new list leaves out, instead of returning
    // its former number.
    for (const Entry& entry : entries) *entry.id = -1;
    typeToId.reset();
    names.clear();
    entries = std::move(list);
  }

  std::vector<Type> Types() const {
    std::vector<Type> types;
    for (const Entry& entry : entries) types.emplace_back(*entry.type);
    return types;
  }

  // Does its work once per list, with a filled `typeToId` as the sign that it is done. The third
  // entry gets id 2 in its static field, in the table and as its index in `names`.
  Registry& Numbered() {
    if (typeToId) return *this;
    platform::Log::Info("Number of {}:{}", kind, entries.size());
    typeToId.emplace(4 * Count());
    for (int id = 0; id < Count(); ++id) {
      *At(id).id = id;
      typeToId->Add(*At(id).type, id);
      names.push_back(platform::SimpleTypeName(*At(id).type));
    }
    return *this;
  }

  int Count() const { return static_cast<int>(entries.size()); }
  // A negative id becomes a huge index in the cast, so `at` throws for it as it does for one past
  // the end.
  const Entry& At(int id) const { return entries.at(static_cast<std::size_t>(id)); }
  // Needs Numbered to have run, since the table does not exist before.
  int IdOf(Type type) const { return typeToId->GetId(type); }
  const std::string& Name(int id) const { return names.at(static_cast<std::size_t>(id)); }

  std::string Names(std::span<const int> ids) const {
    std::string text;
    for (const int id : ids) text += Name(id) + ',';
    return text;
  }

 private:
  const char* kind;
  std::vector<Entry> entries;
  std::vector<std::string> names;
  std::optional<TypeIdHashTable> typeToId;
};

// Built at the first call, so it does not depend on the order in which static objects of other
// sources are set up.
Registry& Components() {
  static Registry registry("Components");
  return registry;
}

Registry& Tags() {
  static Registry registry("Tags");
  return registry;
}

}  // namespace

void ThrowUnregistered(Type type) {
  throw std::logic_error(fmt::format("{} is not a registered component or tag type", type.name()));
}

int TypeIdHashTable::GetId(Type type) const {
  const auto node = buckets.find(type);
  if (node == buckets.end()) ThrowUnregistered(type);
  return node->second;
}

void TypeManager::SetTypes(std::vector<Entry> components, std::vector<Entry> tags) {
  Components().SetEntries(std::move(components));
  Tags().SetEntries(std::move(tags));
}

void TypeManager::NoteWorldBuilt() { ++liveWorlds; }
void TypeManager::NoteWorldEnded() { --liveWorlds; }

std::vector<Type> TypeManager::GetComponentTypes() { return Components().Types(); }
std::vector<Type> TypeManager::GetTagTypes() { return Tags().Types(); }

namespace ComponentIdManager {
void Init() { Components().Numbered(); }
int NumberOfComponents() { return Components().Numbered().Count(); }
Type GetComponentType(int componentId) { return *Components().Numbered().At(componentId).type; }
int GetComponentId(Type type) { return Components().Numbered().IdOf(type); }
PoolFactory GetComponentPoolType(int componentId) { return Components().Numbered().At(componentId).createPool; }
const std::string& GetComponentName(int componentId) { return Components().Numbered().Name(componentId); }
std::string GetComponentNames(std::span<const int> componentIds) { return Components().Numbered().Names(componentIds); }
}  // namespace ComponentIdManager

namespace TagIdManager {
void Init() { Tags().Numbered(); }
int NumberOfTags() { return Tags().Numbered().Count(); }
Type GetTagType(int tagId) { return *Tags().Numbered().At(tagId).type; }
int GetTagId(Type type) { return Tags().Numbered().IdOf(type); }
const std::string& GetTagName(int tagId) { return Tags().Numbered().Name(tagId); }
std::string GetTagNames(std::span<const int> tagIds) { return Tags().Numbered().Names(tagIds); }
}  // namespace TagIdManager

}  // namespace Pelko::Ecs
