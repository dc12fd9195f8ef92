#pragma once

#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "ecs/filter.h"

namespace Pelko::Ecs {

/// One object that a level's systems share. It is owned, or it lives in a scene behaviour and ends with that.
struct Injection {
  template <class T>
  static Injection Of(T& object, std::shared_ptr<void> owner, platform::Ref<platform::Object> host) {
    return {typeid(object),   typeid(T), &object, [](void* address) { throw static_cast<T*>(address); },
            std::move(owner), host};
  }

  /// Null unless the object is a `T`. Only a catch clause can tell that for classes without virtual functions.
  template <class T>
  T* As() const {
    if (declaredType == typeid(T)) return static_cast<T*>(address);
    if constexpr (!std::is_final_v<T>) {
      try {
        throwPointer(address);
      } catch (T* object) {
        return object;
      } catch (...) {
      }
    }
    return nullptr;
  }

  std::type_index exactType;
  std::type_index declaredType;
  void* address;
  void (*throwPointer)(void*);
  std::shared_ptr<void> owner;
  platform::Ref<platform::Object> host;
};

/// A system's slot for a shared object. Following it throws while it is empty, and once the object's host is gone.
template <class T>
class Injected {
 public:
  explicit operator bool() const { return object && (owner || host); }

  T& operator*() const {
    if (!*this) platform::ThrowMissingObject(object != nullptr);
    return *object;
  }
  T* operator->() const { return &**this; }

 private:
  friend class Wiring;

  T* object = nullptr;
  std::shared_ptr<void> owner;
  platform::Ref<platform::Object> host;
};

/// Is handed each system's filters and slots, in System::Wire: `wiring(deviceFilter, levelState);`.
class Wiring {
 public:
  explicit Wiring(World& world, std::span<const Injection> injections = {}) : world(world), injections(injections) {}

  template <class... Members>
  void operator()(Members&... members) {
    (Connect(members), ...);
  }

 private:
  /// Filters with equal masks come to share one query.
  void Connect(FilterBase& filter) {
    const auto [entry, isNew] = queries.try_emplace(filter.query->componentMask, filter.query);
    if (isNew) world.queries.push_back(filter.query);
    filter.query = entry->second;
    filter.world = world;
  }

  /// The first object that fits; with none, the slot stays as it is.
  template <class T>
  void Connect(Injected<T>& slot) {
    for (const Injection& injection : injections) {
      if (T* object = injection.As<T>()) {
        slot.object = object;
        slot.owner = injection.owner;
        slot.host = injection.host;
        return;
      }
    }
  }

  World& world;
  std::span<const Injection> injections;
  std::unordered_map<ComponentMask, std::shared_ptr<Query>> queries;
};

}  // namespace Pelko::Ecs
