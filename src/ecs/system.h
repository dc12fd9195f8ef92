#pragma once

#include "ecs/system_manager.h"
#include "ecs/wiring.h"
#include "pelkolib/core/dtime.h"
#include "pelkolib/coroutines/coroutine_manager.h"

namespace Pelko::Ecs {

/// One rule of a level. SystemManager says when each phase runs.
class System {
 public:
  using RoutineHandle = std::shared_ptr<PelkoLib::Coroutines::Routine>;

  virtual ~System() = default;

  /// Names the system's filters and shared-object slots, once, before the first phase.
  virtual void Wire(Wiring&) {}

  virtual void PreAwake() {}
  virtual void Awake() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void PreUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDestroy() {}

  /// A routine takes a step after the updates of each frame in which the system runs, this frame included.
  RoutineHandle StartCoroutine(platform::Coroutine routine) {
    return coroutineManager.StartCoroutine(std::move(routine));
  }
  void StopCoroutine(const RoutineHandle& routine) { coroutineManager.StopCoroutine(routine); }
  void StopAllCoroutines() { coroutineManager.StopAll(); }

  template <EventType T>
  void SendEvent(T e) {
    manager->eventManager.SendEvent(std::move(e));
  }
  template <EventType T>
  EventManager::Batch<T> ListenEvent() {
    return manager->eventManager.ListenEvent<T>();
  }
  template <EventType T>
  bool HasEvent() {
    return manager->eventManager.HasEvent<T>();
  }
  template <EventType T>
  void ConsumeEvent() {
    manager->eventManager.ConsumeEvent<T>();
  }

  /// The system with its description, for the tuning panel; empty when its class has no `Describe`.
  platform::Instance Self() const { return self; }

  platform::Ref<World> world;
  platform::Ref<SystemManager> manager;
  PelkoLib::Coroutines::CoroutineManager coroutineManager;
  /// An inactive system is left out of every phase but OnDestroy.
  bool active = true;

 private:
  friend class SystemManager;

  platform::Instance self;
};

}  // namespace Pelko::Ecs
