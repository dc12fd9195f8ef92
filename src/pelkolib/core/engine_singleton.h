#pragma once

#include <string>
#include <vector>

#include "platform/scene/scene.h"
#include "platform/types/type_builder.h"

namespace PelkoLib::Core {

/// How a singleton comes to be, and how long it stays.
struct EngineSingletonAttribute {
  enum class Type { ExistsInScene, LoadedFromResources, CreateOnNewGameObject };

  EngineSingletonAttribute(Type singletonCreateType, bool destroyInstanceOnLevelLoad, std::string resourcesPath = {});
  EngineSingletonAttribute(std::vector<Type> singletonCreateTypePriority, bool destroyInstanceOnLevelLoad,
                           std::string resourcesPath = {});

  const std::vector<Type> singletonTypePriority;
  const bool destroyOnLoad;
  const std::string resourcesLoadPath;
  const bool allowSetInstance = false;
};

namespace detail {

/// What making a singleton needs to know of its class.
struct SingletonClass {
  const platform::TypeInfo& type;
  const EngineSingletonAttribute* attribute;  ///< Null when the class has none.
  platform::Ref<platform::Behaviour> (*getFrom)(const platform::SceneObject&);
  platform::Ref<platform::Behaviour> (*findInScene)();
};

/// Tries the creation types in turn. When all fail, the last one's failure is logged and the result is empty.
platform::Ref<platform::Behaviour> GenerateInstance(const SingletonClass& singleton);

}  // namespace detail

/// The base of a behaviour `T` that exists once; a second one destroys its own object. `T` states its policy as
///
///     static inline const EngineSingletonAttribute singletonAttribute{Type::LoadedFromResources, true, "DevWindow"};
template <class T>
class EngineSingleton : public platform::Behaviour {
 public:
  /// Made on demand. Empty when that fails.
  static platform::Ref<T> Instance() {
    TouchInstance();
    return instance;
  }

  static bool InstanceExists() { return static_cast<bool>(instance); }

  static void TouchInstance() {
    if (InstanceExists()) return;
    using Found = platform::Ref<Behaviour>;
    const auto getFrom = [](const platform::SceneObject& object) -> Found { return object.Get<T>(); };
    const auto findInScene = []() -> Found { return platform::Scene::FindFirst<T>(); };
    instance = detail::GenerateInstance({platform::TypeOf<T>(), Attribute(), getFrom, findInScene}).template As<T>();
  }

 protected:
  EngineSingleton() = default;

  /// In place of OnCreate, and only for the one that becomes the instance.
  virtual void OnAwake() {}

 private:
  static const EngineSingletonAttribute* Attribute() {
    if constexpr (requires { T::singletonAttribute; }) {
      return &T::singletonAttribute;
    } else {
      return nullptr;
    }
  }

  void OnCreate() final {
    if (instance && instance.Id() != Id()) return platform::Scene::Destroy(GetObject());
    if (const auto* attribute = Attribute(); attribute && !attribute->destroyOnLoad) {
      platform::Scene::KeepAcrossScenes(GetObject());
    }
    instance = static_cast<T&>(*this);
    OnAwake();
  }

  static inline platform::Ref<T> instance;
};

}  // namespace PelkoLib::Core
