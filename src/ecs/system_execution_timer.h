#pragma once

#include <array>
#include <unordered_map>

#include "platform/core/stopwatch.h"

namespace Pelko::Ecs {
class System;
}

namespace Pelko::PelkoEcs {

/// Keeps how many whole milliseconds the latest timed run of each system's phases took.
class SystemExecutionTimer {
 public:
  enum class MethodType { Awake, Start, PreUpdate, Update, FixedUpdate, LateUpdate, NumberOfMethods };

  void StartWatch() { watch.Restart(); }

  void StopWatch(const Ecs::System& system, MethodType methodType) {
    watch.Stop();
    systemExeTimeDic[&system].at(static_cast<std::size_t>(methodType)) = watch.ElapsedMilliseconds();
  }

  std::unordered_map<const Ecs::System*, std::array<long long, static_cast<std::size_t>(MethodType::NumberOfMethods)>>
      systemExeTimeDic;

 private:
  platform::Stopwatch watch;
};

}  // namespace Pelko::PelkoEcs
