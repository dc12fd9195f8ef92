#pragma once

#include "ecs_engine_integration/physics/triggers.h"
#include "game/level/level_state.h"
#include "game_shell/collectibles/collectible_comps.h"

namespace PelkoGame::Collectibles {

/// Flies touched pickups to their target, where each pays 1 into the chest, and keeps the money counters at the saved
/// currency plus the chest's money.
class CollectibleSystem final : public System {
 public:
  /// A pickup in flight.
  struct CollectedComp : IComponent {
    Vector3 startPos;
    Vector3 midPos;
    Timer timer;
  };

  static constexpr float DistanceToCamera = 20;
  static constexpr float FlyDuration = 0.5f;
  static constexpr float HitScale = 1.25f;

  void Wire(Wiring& wiring) override {
    wiring(triggeredCollectibleFilter, collectedFilter, collectibleCanvasTargetFilter, collectibleTargetFilter,
           collectibleUIFilter, levelState);
  }
  void Awake() override;

  void Update() override {
    const Vector3 target = FindTarget();
    StartFlights(target);
    Fly(target);
    UpdateCounters();
  }

 private:
  Vector3 FindTarget() const;
  void StartFlights(const Vector3& target);
  void Fly(const Vector3& target);
  void UpdateCounters();
  int Wealth() const;

  Filter<CollectibleComp, TransformComp, Pelko::PelkoEcsEngineIntegration::TriggerEnteredEventComp>
      triggeredCollectibleFilter;
  Filter<CollectibleComp, TransformComp, CollectedComp> collectedFilter;
  Filter<TransformComp> collectibleCanvasTargetFilter = Filter<TransformComp>().Tag<CollectibleCanvasTargetTag>();
  Filter<TransformComp> collectibleTargetFilter = Filter<TransformComp>().Tag<CollectibleTargetTag>();
  Filter<CollectibleUIComp> collectibleUIFilter;
  Injected<LevelState> levelState;
};

}  // namespace PelkoGame::Collectibles
