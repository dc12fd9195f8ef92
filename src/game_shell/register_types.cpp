/*
 * Joins the components and tags of the engine integration, the tweens, the game and this shell
 * into two compile-time lists, hands these to the entity system, and registers the shell's
 * behaviours and assets with the platform. A component that files name therefore appears twice:
 * itself in a list, and its Serialized counterpart in a Register call.
 */
#include "game_shell/register_types.h"

#include "ecs_engine_integration/type_lists.h"
#include "game/cable/cable_comp.h"
#include "game/cable/cable_renderer_comp.h"
#include "game/chest/chest_system.h"
#include "game/device/device_comps.h"
#include "game/goal/level_complete_detection_system.h"
#include "game/input/movable_comp.h"
#include "game/register_types.h"
#include "game/tutorial/tutorial_system.h"
#include "game_shell/collectibles/collectible_system.h"
#include "game_shell/collectibles/player_move.h"
#include "game_shell/console/dev_stats_mono.h"
#include "game_shell/console/dev_window.h"
#include "game_shell/console/dev_window_openers.h"
#include "game_shell/level_controller.h"
#include "game_shell/localization/localization_monos.h"
#include "game_shell/scenes/level_list.h"
#include "game_shell/scenes/loading_mono.h"
#include "game_shell/scenes/preload.h"
#include "game_shell/screens/screen_comps.h"
#include "platform/types/type_builder.h"
#include "tween/tween_system.h"

namespace PelkoGame {
namespace {

using namespace Collectibles;
using namespace TheGame::Scripts;
using namespace UI;
using Pelko::Ecs::TypeList;

// A type's id is its place in its list.

constexpr auto components =
    TypeList<Pelko::Tween::TweenComp>() + Pelko::PelkoEcsEngineIntegration::integrationComponents +
    TypeList<PauseButtonComp, SettingsToggleComp, CollectibleComp, CollectibleSystem::CollectedComp, CollectibleUIComp,
             PlayerMoveComp, LevelCompleteBarComp, MovableComp, Tutorial::DragTutorialFingerComp,
             Outlet::MultiOutletComp, Outlet::OutletComp, Outlet::SourceOutletComp, Merge::MergeComp,
             Device::DeviceBarComp, Device::DeviceComp, Device::MoneyParticleComp, Chest::ChestBarComp,
             Cable::CableRendererComp, Cable::CableComp>();

// Tags are numbered in a list of their own, apart from the components. An entry put in the middle
// moves the ids of those behind it.
constexpr auto tags =
    Pelko::PelkoEcsEngineIntegration::integrationTags +
    TypeList<ContinueButtonTag, LevelNoTextTag, RestartButtonTag, CollectibleCanvasTargetTag, CollectibleTargetTag>();

}  // namespace

void RegisterTypes() {
  using namespace DeveloperWindow;
  using namespace Localization;
  using platform::Types::Register;

  // The qualifier is needed: a plain RegisterTypes() would find this very function and call itself
  // without end.
  TheGame::RegisterTypes();
  Pelko::Ecs::TypeManager::SetTypes(components, tags);

  Register<LevelController, Preload, LoadingMono, SceneManagement::LevelListScriptable>();
  // The authoring side of the screen components and tags listed above.
  Register<PauseButtonSerialized, SettingToggleSerialized, LevelNoSerialized, ContinueButtonSerialized,
           RestartButtonSerialized>();
  Register<CollectibleSerialized, CollectibleTargetSerialized, CollectibleUICompSerialized, PlayerMoveSerialized>();
  Register<DevWindow, DevWindowListener, DevStatsMono>();
  // Two of these wrap the same Label, yet they are separate classes, so each needs its own entry.
  Register<TextLocalizationMono, StyledTextLocalizationMono, StyledTextUILocalizationMono>();
}

}  // namespace PelkoGame
