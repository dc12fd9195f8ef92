/*
 * Follows the base chain of type descriptions to list members, to fill, copy and remap instances,
 * and keeps the table of types by name. Read, Copy and Remap share one walk that goes bases first
 * and visits authored fields, while the member lists go from the type itself towards its bases. A
 * field finds its own part of an object through Instance::As.
 */
#include "platform/types/type_info.h"

#include <map>
#include <stdexcept>

#include <fmt/core.h>

#include "platform/core/type_name.h"
#include "platform/types/data_node.h"

namespace platform {
namespace {

template <class Member>
std::vector<const Member*> VisibleMembers(const TypeInfo& type, std::vector<std::unique_ptr<Member>> TypeInfo::*list) {
  std::vector<const Member*> members;
  for (const TypeInfo* owner = &type; owner; owner = owner->base) {
    for (const auto& member : owner->*list) {
      if (owner == &type || !member->isPrivate) members.push_back(member.get());
    }
  }
  return members;
}

/// Bases first, so that a derived type's setters find the base's fields in place.
template <class Visit>
void ForEachAuthoredField(const TypeInfo& type, const Visit& visit) {
  if (type.base) ForEachAuthoredField(*type.base, visit);
  for (const auto& field : type.ownFields) {
    if (field->IsAuthored()) visit(*field);
  }
}

// Made on first use, so that registration works even during static initialisation. The transparent
// comparison lets Find search by string_view without building a string.
std::map<std::string, const TypeInfo*, std::less<>>& Registry() {
  static std::map<std::string, const TypeInfo*, std::less<>> types;
  return types;
}

}  // namespace

void* Instance::As(const TypeInfo& wanted) const {
  void* part = address;
  // Descriptions are compared by address, as TypeOf keeps one per type. Each step up goes through
  // toBase, because a base part may lie at another address than the whole. A null address skips
  // the loop and throws.
  for (const TypeInfo* at = type; at && part; at = at->base) {
    if (at == &wanted) return part;
    if (at->base) part = at->toBase(part);
  }
  throw std::invalid_argument(fmt::format("expected an instance of {}", wanted.name));
}

TypeInfo::TypeInfo(const std::type_info& id) : id(id), name(SimpleTypeName(id)) {}

std::vector<const FieldInfo*> TypeInfo::Fields() const { return VisibleMembers(*this, &TypeInfo::ownFields); }
std::vector<const MethodInfo*> TypeInfo::Methods() const { return VisibleMembers(*this, &TypeInfo::ownMethods); }

void TypeInfo::Read(Instance instance, const DataNode& node) const {
  for (const std::string& key : node.Keys()) {
    // A key counts up to its first dot: "size.x" finds the field "size", but Member still gets the
    // full key.
    const std::string_view fieldName = std::string_view(key).substr(0, key.find('.'));
    const FieldInfo* found = nullptr;
    ForEachAuthoredField(*this, [&](const FieldInfo& field) {
      // The last match wins, so a derived field hides a base's field of the same name.
      if (field.name == fieldName) found = &field;
    });

    const std::unique_ptr<DataNode> value = node.Member(key);
    if (!found) value->Fail(fmt::format("{} has no field \"{}\"", name, fieldName));
    // AssetError is a runtime_error and passes through with the place it already names; a
    // logic_error knows no place, so it gets this value's.
    try {
      found->Read(instance, *value);
    } catch (const std::logic_error& refusal) {  // From a setter.
      value->Fail(refusal.what());
    }
  }
}

void TypeInfo::Copy(Instance from, Instance to) const {
  ForEachAuthoredField(*this, [&](const FieldInfo& field) { field.Copy(from, to); });
}

void TypeInfo::Remap(Instance instance, const CloneMap& clones) const {
  ForEachAuthoredField(*this, [&](const FieldInfo& field) { field.Remap(instance, clones); });
}

void Types::Register(std::string_view name, const TypeInfo& type) {
  // On a taken name emplace keeps the old entry and returns it, so one comparison covers both new
  // and repeated names.
  if (Registry().emplace(name, &type).first->second != &type) {
    throw std::logic_error(fmt::format("two types are registered as {}", name));
  }
}

const TypeInfo* Types::Find(std::string_view name) {
  const auto entry = Registry().find(name);
  return entry == Registry().end() ? nullptr : entry->second;
}

}  // namespace platform
