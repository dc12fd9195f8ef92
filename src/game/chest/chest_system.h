#pragma once

#include <array>
#include <optional>
#include <string>

#include "game/level/level_settings.h"
#include "game/level/level_state.h"
#include "game/merge/merge_system.h"
#include "platform/scene/layers.h"
#include "platform/ui/image.h"

namespace TheGame::Scripts::Chest {

struct ChestBarComp : IComponent {
  static void Describe(TypeBuilder<ChestBarComp>& type);

  Ref<platform::Image> bar;
};

struct ChestBarSerialized final : SerializedComponent<ChestBarComp> {};

/// Shows the chest's money against the next item's price, and buys the item once the bar is full and the player's
/// finger is up. It switches itself off after the last item, or when the level lacks what a reveal needs.
class ChestSystem final : public System {
 public:
  ChestSystem();

  void Wire(Wiring& wiring) override { wiring(chestBarFilter, levelState, levelSettings, inputFilter, mergeFilter); }
  void Awake() override;
  void Start() override;
  void Update() override;

  /// Never below 0.
  int GetPrice() const;

  /// The first free place, searching outward and then upward from the view's centre, and where the camera frames it.
  void GetEmptySpawnPos(const SceneObject& itemPrefab, Vector3& spawnPos, Vector3& cameraPos) const;

  static void SetupItem(Entity entity, const ItemScriptable& itemInfo);

 private:
  std::optional<std::string> FindWhatIsMissing() const;
  Coroutine RevealItem();

  Filter<ChestBarComp> chestBarFilter;
  Injected<PelkoGame::LevelState> levelState;
  Injected<PelkoGame::LevelSettings> levelSettings;
  Filter<InputListenerComp> inputFilter;
  Filter<Merge::MergeComp> mergeFilter;
  std::size_t itemIdx = 0;
  platform::LayerMask movableMask;
  bool revealItemAnimPlaying = false;
  static constexpr std::array xSearchOffsets{0.0f, -1.5f, 1.5f, -2.5f, 2.5f, -3.5f, 3.5f};
};

}  // namespace TheGame::Scripts::Chest
