#pragma once

#include <functional>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "platform/types/codec.h"
#include "platform/types/type_info.h"

namespace platform {
namespace detail {

/// `Access` has `Get(Instance)`, and `Edit(Instance, change)`, which hands `change` the value to alter.
template <class Value, class Access>
class TypedField final : public FieldInfo {
 public:
  explicit TypedField(Access access) : access(access) {}

  const std::type_info& ValueType() const override { return typeid(Value); }
  std::any Get(Instance instance) const override { return access.Get(instance); }
  void Set(Instance instance, const std::any& value) const override {
    access.Edit(instance, [&](Value& target) { target = std::any_cast<const Value&>(value); });
  }
  void Read(Instance instance, const DataNode& node) const override {
    access.Edit(instance, [&](Value& target) { Codec<Value>::Read(target, node); });
  }
  void Copy(Instance from, Instance to) const override {
    access.Edit(to, [&](Value& target) { target = access.Get(from); });
  }
  void Remap([[maybe_unused]] Instance instance, [[maybe_unused]] const CloneMap& clones) const override {
    if constexpr (Codec<Value>::mayHoldRefs) {
      access.Edit(instance, [&](Value& target) { Codec<Value>::Remap(target, clones); });
    }
  }

 private:
  Access access;
};

template <class T>
T& Unwrap(Instance instance) {
  return *static_cast<T*>(instance.As(TypeOf<T>()));
}

template <class T, class Value>
struct MemberAccess {
  Value& Get(Instance instance) const { return Unwrap<T>(instance).*member; }
  void Edit(Instance instance, auto change) const { change(Get(instance)); }

  Value T::*member;
};

template <class Value>
struct StaticAccess {
  Value& Get(Instance) const { return *variable; }
  void Edit(Instance, auto change) const { change(*variable); }

  Value* variable;
};

template <class T, class Value, class Getter, class Setter>
struct PropertyAccess {
  Value Get(Instance instance) const { return std::invoke(getter, Unwrap<T>(instance)); }
  void Edit([[maybe_unused]] Instance instance, [[maybe_unused]] auto change) const {
    if constexpr (std::is_null_pointer_v<Setter>) {
      throw std::logic_error("the property has no setter");
    } else {
      Value value = Get(instance);
      change(value);
      std::invoke(setter, Unwrap<T>(instance), std::move(value));
    }
  }

  Getter getter;
  Setter setter;
};

template <class Result, class... Parameters, std::size_t... i>
std::any CallBoxed(auto function, std::span<const std::any> arguments, std::index_sequence<i...>) {
  if (arguments.size() != sizeof...(Parameters)) throw std::invalid_argument("wrong number of arguments");
  if constexpr (std::is_void_v<Result>) {
    function(std::any_cast<Parameters>(arguments[i])...);
    return {};
  } else {
    return function(std::any_cast<Parameters>(arguments[i])...);
  }
}

}  // namespace detail

/// A type says once what its members are, and scene files, cloning and reflection all read that:
///
///     void Lamp::Describe(TypeBuilder<Lamp>& type) {  // a public static member
///       type.Base<Light>().Field("watts", &Lamp::watts).Property("on", &Lamp::On, &Lamp::SetOn);
///     }
///
/// A class that inherits its `Describe` has that base and no members of its own; one without any has no members.
/// Behaviour and Asset need not be named as a base. What is not described is not cloned.
template <class T>
class TypeBuilder {
 public:
  explicit TypeBuilder(TypeInfo& info) : info(info) {}

  template <class B>
  TypeBuilder& Base() {
    info.base = &TypeOf<B>();
    info.toBase = [](void* address) -> void* { return static_cast<B*>(static_cast<T*>(address)); };
    return *this;
  }

  template <class Value, class Owner>
  TypeBuilder& Field(std::string_view name, Value Owner::*member) {
    AddField<Value>(name, detail::MemberAccess<T, Value>{member});
    return *this;
  }

  template <class Value>
  TypeBuilder& Field(std::string_view name, Value* variable) {
    AddField<Value>(name, detail::StaticAccess<Value>{variable}).isStatic = true;
    return *this;
  }

  /// Getter and setter are member functions, or functions that take the instance first.
  template <class Getter, class Setter = std::nullptr_t>
  TypeBuilder& Property(std::string_view name, Getter getter, Setter setter = nullptr) {
    using Value = std::remove_cvref_t<std::invoke_result_t<Getter, T&>>;
    FieldInfo& field = AddField<Value>(name, detail::PropertyAccess<T, Value, Getter, Setter>{getter, setter});
    field.isProperty = true;
    field.isWritable = !std::is_null_pointer_v<Setter>;
    return *this;
  }

  template <class Result, class Owner, class... Parameters>
  TypeBuilder& Method(std::string_view name, Result (Owner::*method)(Parameters...)) {
    return AddMethod<Result, Parameters...>(name, method);
  }

  template <class Result, class Owner, class... Parameters>
  TypeBuilder& Method(std::string_view name, Result (Owner::*method)(Parameters...) const) {
    return AddMethod<Result, Parameters...>(name, method);
  }

  template <class Result, class... Parameters>
  TypeBuilder& Method(std::string_view name, Result (*function)(Parameters...)) {
    return AddMethod<Result, Parameters...>(name, function);
  }

  /// Puts a marker on the member named last.
  template <std::derived_from<Marker> M>
  TypeBuilder& Marked() {
    last->markers.push_back(std::make_unique<M>());
    return *this;
  }

  /// Hides the member named last from the member lists of derived types.
  TypeBuilder& Private() {
    last->isPrivate = true;
    return *this;
  }

 private:
  template <class Member>
  Member& Add(std::string_view name, std::vector<std::unique_ptr<Member>>& members) {
    last = members.back().get();
    last->name = name;
    last->owner = &info;
    return *members.back();
  }

  template <class Value, class Access>
  FieldInfo& AddField(std::string_view name, Access access) {
    info.ownFields.emplace_back(new detail::TypedField<Value, Access>(access));
    return Add(name, info.ownFields);
  }

  template <class Result, class... Parameters, class Function>
  TypeBuilder& AddMethod(std::string_view name, Function function) {
    info.ownMethods.push_back(std::make_unique<MethodInfo>());
    MethodInfo& method = Add(name, info.ownMethods);
    method.isStatic = std::is_pointer_v<Function>;
    method.call = [function]([[maybe_unused]] Instance instance, std::span<const std::any> arguments) {
      const auto call = [&](auto... values) -> Result {
        if constexpr (std::is_pointer_v<Function>) {
          return function(std::move(values)...);
        } else {
          return (detail::Unwrap<T>(instance).*function)(std::move(values)...);
        }
      };
      return detail::CallBoxed<Result, std::remove_cvref_t<Parameters>...>(call, arguments,
                                                                           std::index_sequence_for<Parameters...>());
    };
    return *this;
  }

  TypeInfo& info;
  MemberInfo* last = nullptr;
};

template <class T>
const TypeInfo& TypeOf() {
  static const std::unique_ptr<const TypeInfo> described = [] {
    auto info = std::make_unique<TypeInfo>(typeid(T));
    if constexpr (std::derived_from<T, Creatable> && std::is_default_constructible_v<T>) {
      info->create = [] { return std::unique_ptr<Creatable>(new T()); };
    }
    [[maybe_unused]] TypeBuilder<T> builder(*info);
    if constexpr (requires { T::Describe(builder); }) {
      T::Describe(builder);
    } else if constexpr (requires { &T::Describe; }) {
      [&]<class B>(void (*)(TypeBuilder<B>&)) { builder.template Base<B>(); }(&T::Describe);
    }
    return info;
  }();
  return *described;
}

/// A behaviour is seen as the class that it was made as; anything else as a `T`.
template <class T>
Instance InstanceOf(T& value) {
  if constexpr (requires { value.Self(); }) {
    return value.Self();
  } else {
    return {&value, &TypeOf<T>()};
  }
}

namespace Types {

/// Lets files name these behaviours and assets by their class names.
template <class... T>
void Register() {
  (Register(TypeOf<T>().name, TypeOf<T>()), ...);
}

/// For a class whose name is an alias of a template's instance.
template <class T>
void RegisterAs(std::string_view name) {
  Register(name, TypeOf<T>());
}

}  // namespace Types
}  // namespace platform
