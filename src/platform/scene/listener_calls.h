#pragma once

#include <vector>

#include "platform/scene/engine.h"
#include "platform/scene/scene_object.h"

namespace platform {

/// Makes a service's own callbacks the way the engine makes its: guarded, and with the listeners free to destroy
/// anything. Allocates nothing once it is warm. Not re-entrant.
class ListenerCalls {
 public:
  /// Calls `call(Listener&)` on each running behaviour of `object` that is one.
  template <class Listener, class Call>
  void Notify(Ref<SceneObject> object, const Call& call) {
    if (!object) return;
    listeners.clear();
    object->ForEach<Listener>([&](Listener& listener) { listeners.emplace_back(dynamic_cast<Behaviour&>(listener)); });
    for (const Ref<Behaviour> listener : listeners) {
      if (!listener || !listener->Running()) continue;
      Engine::Current().Guard(object->name, [&] { call(dynamic_cast<Listener&>(*listener)); });
    }
  }

 private:
  std::vector<Ref<Behaviour>> listeners;
};

}  // namespace platform
