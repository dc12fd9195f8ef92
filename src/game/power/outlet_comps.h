#pragma once

#include <memory>
#include <vector>

#include "game/vocabulary.h"

namespace TheGame::Scripts {
struct OutputPanelMono;
struct PanelMaterialListScriptable;
}  // namespace TheGame::Scripts

namespace TheGame::Scripts::Outlet {

/// One socket.
struct OutletComp : IComponent {
  static void Describe(TypeBuilder<OutletComp>& type);

  Ref<Transform> plugPos;
  Entity pluggedCableEntity = Entity::Null;  ///< The outlet is free unless this is alive.
};

/// Offers its magnitude at each of its outlets.
struct SourceOutletComp : IComponent {
  static void Describe(TypeBuilder<SourceOutletComp>& type);

  void UpdateOutputMagnitude(int newMagnitude);

  Ref<OutputPanelMono> outputPanelMono;
  int outputMagnitude = 0;
  std::shared_ptr<PanelMaterialListScriptable> panelMaterialList;
  std::vector<Entity> outlets;
};

/// Adds to or multiplies what its own cable brings, and offers the result at each of its outlets.
struct MultiOutletComp : IComponent {
  enum class OperationType { Addition, Multiplication };

  static void Describe(TypeBuilder<MultiOutletComp>& type);

  void ChangeNumber(int newNumber);
  /// Stops at the limits of an int, so that power stays a number along any chain: a x0 after it gives 0.
  float Apply(float power) const;

  std::vector<Entity> outlets;
  Ref<OutputPanelMono> outputPanelMono;
  OperationType operationType = OperationType::Addition;
  int number = 0;
  std::shared_ptr<PanelMaterialListScriptable> panelMaterialList;
};

struct OutletSerialized final : SerializedComponent<OutletComp> {
  OutletComp MakeComponent(World& world) override;
};

/// What sources and multi-outlets are authored alike in: a panel and a row of outlets.
template <class Comp>
struct OutletRowSerialized final : SerializedComponent<Comp> {
  static void Describe(TypeBuilder<OutletRowSerialized>& type);

  Comp MakeComponent(World& world) override;

  /// Takes the panel and the outlets from the object and its descendants. A file that names neither gets this done.
  void AutoFill();
  void OnValidate() override;

  std::vector<Ref<GameObjectEntity>> outlets;
};

using SourceOutletSerialized = OutletRowSerialized<SourceOutletComp>;
using MultiOutletSerialized = OutletRowSerialized<MultiOutletComp>;

}  // namespace TheGame::Scripts::Outlet
