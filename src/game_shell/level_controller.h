#pragma once

#include <vector>

#include "ecs_engine_integration/easy_level_controller.h"
#include "game/level/level_state.h"
#include "game/level/prefab_references.h"
#include "platform/physics/physics.h"

namespace PelkoGame {

/// Buffers for physics queries, for any system that wants them.
struct Temp {
  Temp(int colliderBufferSize, int raycastBufferSize)
      : colliderBuffer(colliderBufferSize), raycastHitBuffer(raycastBufferSize) {}

  std::vector<Ref<platform::Collider>> colliderBuffer;
  std::vector<platform::RayHit> raycastHitBuffer;
};

/// What a level is made of: its systems, their order and their states, and the objects that they share.
class LevelController final : public PelkoEcsEngine::EasyLevelController {
 public:
  using States = PelkoGame::States;

  static void Describe(TypeBuilder<LevelController>& type);

  void AddSystems() override;
  void OnInject() override;

  Ref<PrefabReferences> prefabReferences;
};

}  // namespace PelkoGame
