#pragma once

#include "ecs/entity.h"
#include "platform/scene/behaviour.h"

namespace Pelko::EcsEngineDebug {

/// Holds an entity where a debugger can find it.
struct DebugEntityMono final : platform::Behaviour {
  Ecs::Entity entity;
};

}  // namespace Pelko::EcsEngineDebug
