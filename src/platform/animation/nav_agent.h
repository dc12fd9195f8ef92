#pragma once

#include "platform/math/vector.h"
#include "platform/scene/behaviour.h"

namespace platform {

/// Holds where an object wants to go. There is no navigation mesh, so nothing takes it there.
class NavAgent final : public Behaviour {
 public:
  static void Describe(TypeBuilder<NavAgent>& type);

  Vector3 destination;
  float speed = 1;
};

}  // namespace platform
