#pragma once

#include "game/vocabulary.h"

namespace PelkoGame::Collectibles {

struct PlayerMoveComp : IComponent {
  float speed = 0;
};

struct PlayerMoveSerialized final : SerializedComponent<PlayerMoveComp> {
  static void Describe(TypeBuilder<PlayerMoveSerialized>& type);

  void OnValidate() override { component.speed = playerSpeed; }

  float playerSpeed = 10;
};

/// Runs along +z, steered by the keys A and D, for trying out pickups. The level controller does not register it.
class PlayerSimpleMoveSystem final : public System {
 public:
  void Wire(Wiring& wiring) override { wiring(filterPlayerComp); }
  void Update() override;

 private:
  Filter<TransformComp, PlayerMoveComp> filterPlayerComp;
};

}  // namespace PelkoGame::Collectibles
