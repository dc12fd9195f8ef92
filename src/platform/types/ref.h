#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <typeinfo>

#include "platform/types/creatable.h"

namespace platform {

struct ObjectId {
  bool operator==(const ObjectId&) const = default;

  std::uint32_t slot = 0;  ///< Slot 0 never holds an object.
  std::uint32_t generation = 0;
};

/// Something that a Ref can name: a scene object or a behaviour.
class Object : public Creatable {
 public:
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  ~Object() override { Retire(); }

  ObjectId Id() const { return id; }

  /// Unique among the objects of the process.
  int InstanceId() const { return instanceId; }

  /// Null once the object is destroyed.
  static Object* Resolve(ObjectId id) {
    const Slot& slot = slots[id.slot];
    return slot.generation == id.generation ? slot.object : nullptr;
  }

  static std::size_t LiveCount();

 protected:
  /// Throws std::bad_alloc when the table of objects cannot grow, and leaves it as it was.
  Object();

  /// Makes every Ref to this object false, which may be some time before its memory goes. Allocates nothing, so that
  /// a destructor may call it.
  void Retire() noexcept;

 private:
  struct Slot {
    Object* object = nullptr;
    std::uint32_t generation = 0;
  };
  struct Table;

  static Slot* slots;

  ObjectId id;
  int instanceId;
};

[[noreturn]] void ThrowMissingObject(bool wasSet);

/// The only way to keep hold of a scene object or a behaviour: false once its target is destroyed, and following it
/// then throws. A plain reference is good until the end of the frame and must not be stored.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T& target) : id(target.Id()) {}
  Ref(T* target) : id(target ? target->Id() : ObjectId()) {}

  template <class Derived>
  requires(!std::same_as<Derived, T> && std::derived_from<Derived, T>) Ref(Ref<Derived> other) : id(other.Id()) {}

  explicit operator bool() const { return Object::Resolve(id) != nullptr; }
  bool operator==(const Ref&) const = default;

  /// Null when empty or destroyed.
  T* Get() const { return static_cast<T*>(Object::Resolve(id)); }

  T& operator*() const {
    T* target = Get();
    if (!target) ThrowMissingObject(id != ObjectId());
    return *target;
  }
  T* operator->() const { return &**this; }

  /// Empty when the target is no `Derived`.
  template <class Derived>
  Ref<Derived> As() const {
    return dynamic_cast<Derived*>(Get());
  }

  ObjectId Id() const { return id; }

 private:
  ObjectId id;
};

}  // namespace platform

template <class T>
struct std::hash<platform::Ref<T>> {
  std::size_t operator()(const platform::Ref<T>& ref) const noexcept { return ref.Id().slot; }
};
