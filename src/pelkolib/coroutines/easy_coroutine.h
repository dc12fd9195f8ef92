#pragma once

#include "platform/scene/behaviour.h"

namespace PelkoLib::Utils {

/// Hosts an engine routine for code that has no behaviour of its own.
class EasyCoroutine final : public platform::Behaviour {
 public:
  /// Makes a new object each time, which stays when the routine has ended.
  static platform::RoutineHandle Run(platform::Coroutine routine, bool dontDestroyOnLoad);
};

}  // namespace PelkoLib::Utils
