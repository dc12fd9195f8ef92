/*
 * Chooses at compile time how a field of a given type is read from a data node and how its
 * references are redirected after cloning. The general `Codec` covers plain values, enumerators
 * and described records; the specialisations cover references, assets and lists. Lists hand each
 * element to the element type's own `Codec`, so they nest. `mayHoldRefs` tells whether a type can
 * contain references that `Remap` would have to change.
 */
#pragma once

#include <limits>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/math/color.h"
#include "platform/math/quaternion.h"
#include "platform/types/data_node.h"
#include "platform/types/enum_names.h"
#include "platform/types/ref.h"
#include "platform/types/type_info.h"

namespace platform {

// Only declared here, so that `Codec` can name the description of a type before its definition is
// seen.
template <class T>
const TypeInfo& TypeOf();

void ReadValue(bool& value, const DataNode& node);
void ReadValue(float& value, const DataNode& node);
void ReadValue(std::string& value, const DataNode& node);
void ReadValue(Vector2& value, const DataNode& node);
void ReadValue(Vector3& value, const DataNode& node);
void ReadValue(Vector4& value, const DataNode& node);
void ReadValue(Quaternion& value, const DataNode& node);  ///< Three Euler angles, or x, y, z, w.
void ReadValue(Color& value, const DataNode& node);       ///< "#RRGGBB", "#RRGGBBAA", or r, g, b, a.
int ReadEnumerator(std::span<const std::string_view> names, const DataNode& node);

/// How a value is read from a file, and how the references in it are pointed at a clone's own objects. A type with a
/// notation of its own has a member `void ReadFrom(const DataNode&)`.
template <class T>
struct Codec {
  // A type counts as a record if it has a `Describe` member, its own or an inherited one.
  static constexpr bool isRecord = requires { &T::Describe; };
  static constexpr bool mayHoldRefs = isRecord;

  static void Read(T& value, const DataNode& node) {
    // The order decides: a type's own notation wins over everything else, and bool is caught by
    // its `ReadValue` overload before the integer case could take it.
    if constexpr (requires { value.ReadFrom(node); }) {
      value.ReadFrom(node);
    } else if constexpr (requires { ReadValue(value, node); }) {
      ReadValue(value, node);
    } else if constexpr (std::is_enum_v<T>) {
      value = static_cast<T>(ReadEnumerator(enumNames<T>, node));
    } else if constexpr (std::is_integral_v<T>) {
      // The limits must fit a signed 64-bit number, so a field of type `std::uint64_t` does not
      // compile.
      static_assert(std::in_range<std::int64_t>(std::numeric_limits<T>::max()));
      value = static_cast<T>(node.Integer(std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
    } else if constexpr (isRecord) {
      TypeOf<T>().Read({&value, &TypeOf<T>()}, node);
    } else {
      // Such a type still compiles as a field; the failure comes only when a file tries to set it.
      node.Fail("a file cannot set this field");
    }
  }

  // Goes through the type's description, so it is only for records. It is instantiated only where
  // it is used, and other types need not support it.
  static void Remap(T& value, const CloneMap& clones) { TypeOf<T>().Remap({&value, &TypeOf<T>()}, clones); }
};

template <class T>
struct Codec<Ref<T>> {
  static constexpr bool mayHoldRefs = true;

  static void Read(Ref<T>& value, const DataNode& node) {
    // Tests the object's real type, on which the `static_cast` below depends.
    const auto fits = [](const Object& object) { return dynamic_cast<const T*>(&object) != nullptr; };
    value = node.IsNull() ? nullptr : static_cast<T*>(&node.Target(fits, typeid(T)));
  }

  static void Remap(Ref<T>& value, const CloneMap& clones) {
    // A target that is not in the map, such as an object that was not cloned, stays as it is.
    if (const auto clone = clones.find(value.Get()); clone != clones.end()) value = static_cast<T*>(clone->second);
  }
};

template <std::derived_from<Asset> T>
struct Codec<std::shared_ptr<T>> {
  static constexpr bool mayHoldRefs = false;  // None into the tree: clones share the asset.

  static void Read(std::shared_ptr<T>& value, const DataNode& node) {
    value = node.IsNull() ? nullptr : std::dynamic_pointer_cast<T>(node.LoadAsset(TypeOf<T>()));
    // The cast gives null for an asset of another type; asking the node tells this from a null in
    // the file.
    if (!value && !node.IsNull()) node.Fail("expected a " + TypeOf<T>().name);
  }
};

template <class T>
struct Codec<std::vector<T>> {
  static constexpr bool mayHoldRefs = Codec<T>::mayHoldRefs;

  static void Read(std::vector<T>& values, const DataNode& node) {
    // The list in the file replaces the old one and does not add to it.
    values.clear();
    for (std::size_t i = 0; i < node.Size(); ++i) {
      // Each element starts from a fresh value, so nothing carries over from the one before.
      T value{};
      Codec<T>::Read(value, *node.At(i));
      values.push_back(std::move(value));
    }
  }

  static void Remap(std::vector<T>& values, const CloneMap& clones) {
    for (T& value : values) Codec<T>::Remap(value, clones);
  }
};

}  // namespace platform
