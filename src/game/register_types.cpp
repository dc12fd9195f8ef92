/*
 * Makes the game's types known to the platform in one call, after the tween library's types and
 * the physics layers. The fields of a type are not listed here but in its own Describe.
 */
#include "game/register_types.h"

#include "game/cable/cable_comp.h"
#include "game/cable/cable_renderer_comp.h"
#include "game/chest/chest_system.h"
#include "game/constants/physics_layers.h"
#include "game/device/device_comps.h"
#include "game/goal/level_complete_detection_system.h"
#include "game/input/movable_comp.h"
#include "game/level/prefab_references.h"
#include "game/power/output_panel.h"
#include "game/tutorial/tutorial_system.h"
#include "platform/types/type_builder.h"
#include "tween/register_types.h"

namespace TheGame {

void RegisterTypes() {
  using namespace Scripts;
  using platform::Types::Register;
  using platform::Types::RegisterAs;

  Pelko::Tween::RegisterTypes();
  PhysicsLayers::Define();

  // LevelSettings is not in the list itself: it comes in as a field of LevelSettingsMono.
  Register<PelkoGame::LevelSettingsMono, PelkoGame::PrefabReferences, LevelCompleteBarSerialized>();
  Register<Cable::CableSerialized, Cable::CableRendererSerialized, MovableSerialized>();
  Register<Outlet::OutletSerialized, OutputPanelMono, PanelMaterialListScriptable>();
  // This and the next type are aliases of one class template, so their names are given as text,
  // and data that uses them depends on the exact spelling.
  RegisterAs<Outlet::SourceOutletSerialized>("SourceOutletSerialized");
  RegisterAs<Outlet::MultiOutletSerialized>("MultiOutletSerialized");
  Register<Device::DeviceSerialized, Device::DeviceBarSerialized, Device::MoneyParticleSerialized>();
  Register<Chest::ItemScriptable, Chest::ChestBarSerialized, Tutorial::DragTutorialFingerSerialized>();
}

}  // namespace TheGame
