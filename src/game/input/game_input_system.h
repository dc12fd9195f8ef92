#pragma once

#include <array>

#include "game/cable/cable_comp.h"
#include "game/input/movable_comp.h"
#include "game/level/level_state.h"
#include "game/level/prefab_references.h"
#include "game/merge/merge_system.h"
#include "platform/scene/layers.h"

namespace TheGame::Scripts {

/// Turns the pointer into moves: a press picks a plug or an item, or else pans the camera; a release plugs, drops or
/// merges. All of it happens on the board's plane, z = 0, and none of it while a merge runs.
class GameInputSystem final : public System {
 public:
  GameInputSystem();

  void Wire(Wiring& wiring) override {
    wiring(inputFilter, cableFilter, movableFilter, prefabReferences, mergeFilter, levelState);
  }
  void Update() override;

  /// The cable whose plug is nearest and within `range`. The rest of a rope cannot be picked.
  Entity GetClosestCablePoint(Vector2 pos, float range);
  Entity GetOutlet(Vector2 pos, float radius) { return GetClosestOverlap(pos, radius, outletLayerMask); }
  Entity GetMovable(Vector2 pos, float radius) { return GetClosestOverlap(pos, radius, movableMask); }

 private:
  void Handle(const InputData& input);
  void Pick(Vector2 finger);
  void Pan(const InputData& input, Vector2 finger);
  void Carry(bool released);
  void CarryPlug(bool released);
  void CarryItem(bool released);
  void StartMerge(Entity partner);
  platform::Bounds PanArea();
  Entity GetClosestOverlap(Vector2 pos, float radius, platform::LayerMask mask);

  Filter<InputListenerComp> inputFilter;
  Filter<Cable::CableComp> cableFilter;
  Filter<MovableComp> movableFilter;
  std::array<Ref<platform::Collider>, 16> colliderBuffer;
  platform::LayerMask outletLayerMask;
  platform::LayerMask movableMask;
  Injected<PelkoGame::PrefabReferences> prefabReferences;
  Filter<Merge::MergeComp> mergeFilter;
  Entity selectedEntity = Entity::Null;
  Vector2 inputOldPos;
  Vector2 movableEntityStartPos;
  Vector2 carryPos;  // Where the selection was last held.
  Injected<PelkoGame::LevelState> levelState;
};

}  // namespace TheGame::Scripts
