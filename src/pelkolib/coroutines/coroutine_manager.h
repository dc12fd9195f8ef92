#pragma once

#include <memory>
#include <vector>

#include "platform/core/coroutine.h"

namespace PelkoLib::Coroutines {

class CoroutineManager;

/// A started routine. The manager and whoever started it share the handle.
class Routine {
 public:
  Routine(platform::Coroutine routine, CoroutineManager& manager)
      : routine(std::move(routine)), coroutineManager(&manager) {}

 private:
  friend class CoroutineManager;
  friend void Stop(const std::shared_ptr<Routine>& routine);
  friend bool IsRunning(const std::shared_ptr<Routine>& routine);

  platform::Coroutine routine;
  CoroutineManager* coroutineManager;  // Null once the routine has left its list.
};

void Stop(const std::shared_ptr<Routine>& routine);
bool IsRunning(const std::shared_ptr<Routine>& routine);

/// Steps its routines in the order in which they were started, whenever its owner says so. A step may start and stop
/// any routine, its own included.
class CoroutineManager {
 public:
  CoroutineManager() = default;
  CoroutineManager(const CoroutineManager&) = delete;
  CoroutineManager& operator=(const CoroutineManager&) = delete;
  ~CoroutineManager() { StopAll(); }

  /// The first step comes with the next Update, or later in this one when a step of this manager starts it.
  std::shared_ptr<Routine> StartCoroutine(platform::Coroutine routine);
  void StopCoroutine(const std::shared_ptr<Routine>& routine);
  void StopAll();

  /// A yielded routine takes its first step in the next pass. An exception ends the pass.
  void Update();

  int Count() const { return static_cast<int>(routines.size()); }
  bool Running() const { return Count() > 0; }

 private:
  std::vector<std::shared_ptr<Routine>> routines;
  std::size_t next = 0;  // The routine that the running pass steps next.
};

}  // namespace PelkoLib::Coroutines
