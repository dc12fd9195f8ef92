#pragma once

#include <memory>
#include <span>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "ecs/event_manager.h"
#include "ecs/wiring.h"
#include "platform/types/type_info.h"

namespace platform {
template <class T>
const TypeInfo& TypeOf();
}

namespace Pelko::Ecs {

class System;

/// Owns a level's systems and runs their phases in registration order. Register the systems and the shared objects,
/// call HandleInjections, and then the phases. An exception from a system ends that call.
class SystemManager final : public platform::Object {
 public:
  explicit SystemManager(World& world);
  ~SystemManager() override;

  /// No states stands for state 0 alone. A second system of one class, a negative state, or a call from inside a
  /// phase throws.
  template <class T>
  T& AddSystem(std::unique_ptr<T> system, std::span<const int> states) {
    T* added = system.get();
    platform::Instance self;
    if constexpr (requires { &T::Describe; }) self = {added, &platform::TypeOf<T>()};
    Register(std::move(system), self, states);
    return *added;
  }

  template <class T>
  T& AddSystem(std::span<const int> states) {
    return AddSystem(std::make_unique<T>(), states);
  }

  /// A missing object, or a second one of the same class, throws.
  template <class T>
  void Inject(const std::shared_ptr<T>& o) {
    if (!o) platform::ThrowMissingObject(false);
    AddInjection(Injection::Of(*o, o, {}));
  }

  /// For a scene behaviour, or a part of one.
  template <class T>
  void Inject(T& o, platform::Object& host) {
    AddInjection(Injection::Of(o, nullptr, host));
  }

  void HandleInjections();
  std::span<const Injection> Injections() const { return injections; }

  /// Takes effect as the next PreAwake or Update begins. The last request wins.
  void ChangeState(int s) { newState = s; }
  int State() const { return state; }

  // Every active system, whatever the state.
  void PreAwake();
  void Awake();
  void Start();

  // The active systems of the current state.
  void FixedUpdate();
  /// Adopts the requested state, shows the events sent since the last Update, and makes three passes: PreUpdate,
  /// Update, and a step of the routines.
  void Update();
  void LateUpdate();

  /// Every system.
  void OnDestroy();

  /// Null unless one of exactly that class is registered.
  template <class T>
  T* GetSystem() const {
    const auto entry = systemMap.find(typeid(T));
    return entry == systemMap.end() ? nullptr : static_cast<T*>(entry->second);
  }

  std::vector<std::vector<System*>> stateSystemGroups;
  std::vector<std::unique_ptr<System>> systems;
  std::unordered_map<std::type_index, System*> systemMap;
  EventManager eventManager;

 private:
  void Register(std::unique_ptr<System> system, platform::Instance self, std::span<const int> states);
  void AddInjection(Injection injection);
  std::span<System* const> CurrentGroup() const;
  template <class Systems, class Phase>
  void RunActive(const Systems& systems, const Phase& phase);

  int runningPhases = 0;  ///< The phases under way: their lists of systems must stay as they are.
  int newState = 0;
  int state = 0;
  std::vector<Injection> injections;
  platform::Ref<World> world;
};

}  // namespace Pelko::Ecs
