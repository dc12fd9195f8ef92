#pragma once

#include <vector>

#include "ecs/system.h"
#include "pelkolib/core/list_pool.h"
#include "platform/scene/scene.h"

namespace Pelko::PelkoEcsEngineIntegration {

/// What the trigger and collision systems, in 3D and in 2D, all do. A behaviour buffers the engine's reports, and
/// each pre-update moves them into event components that live until the next.
///
/// A `Listener` has `Buffer()`, the behaviour, whose `Entered()` and `Exited()` are the buffers; an event has
/// `Reports()`.
template <class Listener, class EnterEvent, class ExitEvent>
class ContactPublisher : public Ecs::System {
 public:
  void Wire(Ecs::Wiring& wiring) override { wiring(listeners, enterEvents, exitEvents); }

  void PreAwake() override {
    world->SetCustomReset<Listener>(ResetListener);
    world->SetCustomReset<EnterEvent>([this](EnterEvent& event) { ResetEvent(event); });
    world->SetCustomReset<ExitEvent>([this](ExitEvent& event) { ResetEvent(event); });
  }

  void PreUpdate() override {
    enterEvents.template RemoveComponentAll<EnterEvent>();
    exitEvents.template RemoveComponentAll<ExitEvent>();
    listeners.ForEach([&](Ecs::Entity entity, Listener& listener) { Publish(entity, listener); });
  }

 protected:
  /// At once, so that a pooled object that is set up again in this frame has only its new one.
  static void ResetListener(Listener& listener) { platform::Scene::DestroyNow(std::exchange(listener.Buffer(), {})); }

  template <class Event>
  void ResetEvent(Event& event) {
    if (event.Reports().capacity() > 0) listPool.Release(std::exchange(event.Reports(), {}));
  }

  void Publish(Ecs::Entity entity, Listener& listener) {
    if (!listener.Buffer()) return;  // Its object went with an ancestor; the entity follows shortly.
    Publish<EnterEvent>(entity, listener.Buffer()->Entered());
    Publish<ExitEvent>(entity, listener.Buffer()->Exited());
  }

 private:
  using Report = typename EnterEvent::Report;

  template <class Event>
  void Publish(Ecs::Entity entity, std::vector<Report>& buffered) {
    if (buffered.empty()) return;
    Event event;
    event.Reports() = listPool.Get();
    event.Reports().assign(buffered.begin(), buffered.end());
    entity.AddComponent(std::move(event));
    buffered.clear();
  }

  Ecs::Filter<Listener> listeners;
  Ecs::Filter<EnterEvent> enterEvents;
  Ecs::Filter<ExitEvent> exitEvents;
  PelkoLib::ListPool<Report> listPool{32, 32};
};

}  // namespace Pelko::PelkoEcsEngineIntegration
