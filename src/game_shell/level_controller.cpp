/*
 * Puts a level together: AddSystems lists the systems with the states they run in, and OnInject
 * supplies the objects they share and starts the game. The systems work together through those
 * shared objects, such as LevelState, whose chest money is raised by CollectibleSystem and banked
 * by LevelEndSystem. A new system therefore needs a place in the order, a set of states, and an
 * injected object for each Injected field it wires.
 */
#include "game_shell/level_controller.h"

#include "ecs_engine_integration/camera/camera_system.h"
#include "ecs_engine_integration/input/input_system.h"
#include "ecs_engine_integration/lifetime/call_later_system.h"
#include "ecs_engine_integration/lifetime/destroy_system.h"
#include "ecs_engine_integration/physics/collisions.h"
#include "ecs_engine_integration/physics/rigid_bodies.h"
#include "ecs_engine_integration/scene_entities/level_loading_system.h"
#include "ecs_engine_integration/transform/parent_system.h"
#include "game/cable/cable_system.h"
#include "game/chest/chest_system.h"
#include "game/device/device_system.h"
#include "game/goal/level_complete_detection_system.h"
#include "game/input/game_input_system.h"
#include "game/power/power_system.h"
#include "game/tutorial/tutorial_system.h"
#include "game_shell/collectibles/collectible_system.h"
#include "game_shell/console/dev_window_openers.h"
#include "game_shell/level_end_system.h"
#include "game_shell/screens/end_screen_systems.h"
#include "game_shell/screens/in_game_ui_system.h"
#include "game_shell/screens/pause_ui_system.h"
#include "platform/types/type_builder.h"

namespace PelkoGame {

using namespace Pelko::PelkoEcsEngineIntegration;
using namespace TheGame::Scripts;

void LevelController::Describe(TypeBuilder<LevelController>& type) {
  type.Field("prefabReferences", &LevelController::prefabReferences);
}

/// The order is part of the rules. Input comes before the ropes, so that they follow this frame's finger; cables and
/// devices come before power, and so show last frame's; the chest and the goal see this frame's payouts. A merge that
/// is under way when the level ends is played to its end, rather than left half done under the end screen.
void LevelController::AddSystems() {
  // Each list holds the states in which a system runs. A system given only Game stands still while
  // the level is paused and after it has ended.
  constexpr std::array game{States::Game};
  constexpr std::array gameAndChest{States::Game, States::Chest};
  constexpr std::array gameAndEnds{States::Game, States::LevelCompleted, States::LevelFailed};

  manager->AddSystem<LevelLoadingSystem>(States::All);
  manager->AddSystem<CallLaterSystem>(States::All);
  manager->AddSystem<Tutorial::TutorialSystem>(States::All);
  manager->AddSystem<InputSystem>(game);
  manager->AddSystem<UISystem>(States::All);
  manager->AddSystem<TriggerSystem>(States::All);
  manager->AddSystem<CollisionSystem>(States::All);
  manager->AddSystem<UI::InGameUISystem>(game);
  manager->AddSystem<UI::PauseUISystem>(std::array{States::Paused, States::Game});
  // Taps are counted in this system's update, so this way into the console works only while
  // paused.
  manager->AddSystem<DeveloperWindow::DevWindowSystem>(std::array{States::Paused});
  manager->AddSystem<GameInputSystem>(game);
  manager->AddSystem<Cable::CableSystem>(gameAndChest);
  manager->AddSystem<Device::DeviceSystem>(game);
  manager->AddSystem<Power::PowerSystem>(game);
  manager->AddSystem<Merge::MergeSystem>(gameAndEnds);
  manager->AddSystem<Chest::ChestSystem>(gameAndChest);
  manager->AddSystem<LevelCompleteDetectionSystem>(game);
  manager->AddSystem<UI::LevelCompleteUI::LevelCompleteUISystem>(std::array{States::LevelCompleted});
  manager->AddSystem<UI::LevelFailedUI::LevelFailedUISystem>(std::array{States::LevelFailed});
  manager->AddSystem<Pelko::Tween::TweenSystem>(States::All);
  manager->AddSystem<TransformSystem>(States::All);
  manager->AddSystem<ParentSystem>(States::All);
  manager->AddSystem<Pelko::CameraSystems::CameraSystem>(States::All);
  manager->AddSystem<DestroySystems::DestroySystem>(States::All);
  // It has to run in the end states too, because its LateUpdate sets the end state again after
  // each frame. Limited to Game, it would stop doing so as soon as the level ended.
  manager->AddSystem<TheGame::LevelEndSystem>(States::All);
  // Running in all states keeps the money counters up to date outside Game as well. FindTarget
  // projects through the main camera, so the place after CameraSystem matters whenever that system
  // moves the camera.
  manager->AddSystem<Collectibles::CollectibleSystem>(States::All);
  manager->AddSystem<PhysicsSystem>(game);
}

void LevelController::OnInject() {
  // Settings in the scene are optional: without a LevelSettingsMono the systems get a default
  // LevelSettings, so there is one to inject either way.
  if (const Ref<LevelSettingsMono> settings = platform::Scene::FindFirst<LevelSettingsMono>()) {
    manager->Inject(settings->levelSettings, *settings);
  } else {
    manager->Inject(std::make_shared<LevelSettings>());
  }
  // The prefabs have no such default. The check must come before the dereference below, and
  // throwing here means that the level does not enter Game.
  if (!prefabReferences) throw std::logic_error("the LevelController has no prefabReferences");
  manager->Inject(*prefabReferences, *prefabReferences);
  // Both buffers are created with 64 elements, not merely with room for them, so a query can write
  // straight into the slots.
  manager->Inject(std::make_shared<Temp>(64, 64));
  // A new LevelState for this level keeps the chest money of an earlier one out of it.
  manager->Inject(std::make_shared<LevelState>());
  manager->Inject(std::make_shared<Power::PowerState>());
  // The change of state comes last, when all the shared objects are in place.
  manager->ChangeState(States::Game);
}

}  // namespace PelkoGame
