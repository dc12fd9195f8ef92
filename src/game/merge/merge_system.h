#pragma once

#include "game/vocabulary.h"

namespace TheGame::Scripts::Merge {

enum class MergeType { None, SourceOutlet, MultiOutlet, Device };

/// A merge under way, on an entity of its own.
struct MergeComp : IComponent {
  Entity entity1WillBeDestroyed;
  Entity entity2;  ///< The partner; after two devices have merged, the new one.
  Timer movementTimer;
  Timer scaleTimer;
  MergeType mergeType = MergeType::None;
  Vector3 entity1StartPos;
  Vector3 entity2StartPos;
};

/// Carries out merges: the dropped item slides onto its partner and goes, and the partner grows stronger with a pop.
class MergeSystem final : public System {
 public:
  using MergeType = Merge::MergeType;

  /// Symmetric in its two items.
  static MergeType GetMergeType(Entity e1, Entity e2);
  static bool CanMerge(Entity e1, Entity e2) { return GetMergeType(e1, e2) != MergeType::None; }

  void Wire(Wiring& wiring) override { wiring(mergeFilter); }
  void Update() override;

 private:
  void Combine(MergeComp& merge);
  static void HandleSourceMerge(const MergeComp& merge);
  static void HandleMultiOutletMerge(const MergeComp& merge);
  void HandleDeviceMerge(MergeComp& merge);
  static void DestroyRecursive(Entity item);

  Filter<MergeComp> mergeFilter;
};

}  // namespace TheGame::Scripts::Merge
