#pragma once

#include "ecs_engine_integration/level_fixture.h"
#include "tween/register_types.h"
#include "tween/tween_extensions.h"

namespace test {

namespace Easing = Pelko::Tween::Easing;

/// An empty level with a TweenSystem, and one entity at the origin.
class TweenFixture : public LevelFixture<Pelko::Tween::TweenComp> {
 protected:
  TweenFixture() {
    Pelko::Tween::RegisterTypes();
    Plan().addSystems = [](Ecs::SystemManager& manager) { manager.AddSystem<Pelko::Tween::TweenSystem>(always); };
    LoadLevel();
    entity = SpawnAt();
  }

  /// Frames of a quarter of a second, whose sums are exact.
  void Quarters(int count) { RunFrames(count, 0.25f); }

  platform::Transform& Pose() const { return Integration::GetTransform(entity); }
  bool Tweening() const { return entity.HasComponent<Pelko::Tween::TweenComp>(); }

  Ecs::Entity entity;
};

}  // namespace test
