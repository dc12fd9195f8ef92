#pragma once

#include "ecs/system.h"

namespace Pelko::PelkoEcsEngineIntegration {

/// Turns every active view of the scene into an entity. Register it first, so that every other Awake sees them.
class LevelLoadingSystem final : public Ecs::System {
 public:
  void Awake() override;
};

}  // namespace Pelko::PelkoEcsEngineIntegration
