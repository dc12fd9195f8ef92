#pragma once

#include <any>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "platform/types/creatable.h"

namespace platform {

class DataNode;
class Object;
class TypeInfo;

/// From the objects of a tree to their copies in its clone.
using CloneMap = std::unordered_map<const Object*, Object*>;

/// A value together with its description. Make one with InstanceOf; static members accept the empty one.
struct Instance {
  /// The address of the part that has type `wanted`. Throws when there is none.
  void* As(const TypeInfo& wanted) const;

  void* address = nullptr;
  const TypeInfo* type = nullptr;
};

/// The base of the markers that a description can put on a member.
struct Marker {
  virtual ~Marker() = default;
};

struct MemberInfo {
  virtual ~MemberInfo() = default;

  /// Whether the member carries a marker of type `M`, or of one derived from it.
  template <class M>
  bool Has() const {
    for (const auto& marker : markers) {
      if (dynamic_cast<const M*>(marker.get())) return true;
    }
    return false;
  }

  std::string name;
  const TypeInfo* owner = nullptr;
  bool isStatic = false;
  bool isPrivate = false;  ///< Not among the members of derived types, though files and clones still set it.
  std::vector<std::unique_ptr<Marker>> markers;
};

/// A field, or a property (a getter, perhaps with a setter).
struct FieldInfo : MemberInfo {
  virtual const std::type_info& ValueType() const = 0;
  virtual std::any Get(Instance instance) const = 0;

  /// Throws unless the member is writable and `value` holds exactly its type.
  virtual void Set(Instance instance, const std::any& value) const = 0;

  virtual void Read(Instance instance, const DataNode& node) const = 0;
  virtual void Copy(Instance from, Instance to) const = 0;
  virtual void Remap(Instance instance, const CloneMap& clones) const = 0;

  /// Whether files and clones set it.
  bool IsAuthored() const { return isWritable && !isStatic; }

  bool isProperty = false;
  bool isWritable = true;
};

struct MethodInfo : MemberInfo {
  /// Throws unless the arguments have exactly the parameters' types. A method without a result gives an empty value.
  std::function<std::any(Instance, std::span<const std::any>)> call;
};

/// What a type says of itself in its `Describe` (see TypeBuilder). Get it with TypeOf.
class TypeInfo {
 public:
  explicit TypeInfo(const std::type_info& id);

  /// The type's own members, then those of its bases that are not private.
  std::vector<const FieldInfo*> Fields() const;
  std::vector<const MethodInfo*> Methods() const;

  /// Sets the fields that `node` names and leaves the others.
  void Read(Instance instance, const DataNode& node) const;
  void Copy(Instance from, Instance to) const;
  void Remap(Instance instance, const CloneMap& clones) const;

  const std::type_info& id;
  std::string name;
  const TypeInfo* base = nullptr;
  void* (*toBase)(void*) = nullptr;
  std::unique_ptr<Creatable> (*create)() = nullptr;  ///< Null unless it is a Creatable with a default constructor.
  std::vector<std::unique_ptr<FieldInfo>> ownFields;
  std::vector<std::unique_ptr<MethodInfo>> ownMethods;
};

/// The types that files may name. Each layer has one function that registers its own.
namespace Types {

/// Registering a type again changes nothing; giving one name to two types throws.
void Register(std::string_view name, const TypeInfo& type);

/// Null for an unknown name.
const TypeInfo* Find(std::string_view name);

}  // namespace Types

}  // namespace platform
