#include "ecs_engine_integration/easy_level_controller.h"

#include "platform/scene/time.h"

namespace PelkoEcsEngine {

using namespace Pelko::Ecs;
namespace Time = platform::Time;

std::unique_ptr<World> EasyLevelController::CreateWorld() { return std::make_unique<World>(64); }

void EasyLevelController::OnCreate() {
  world = CreateWorld();
  manager = std::make_unique<SystemManager>(*world);
  AddSystems();
  OnInject();
  manager->HandleInjections();
  manager->PreAwake();
  manager->Awake();
  DTime::fixedDeltaTime = Time::FixedDeltaTime();
  ready = true;
}

void EasyLevelController::OnStart() { RunPhase(&SystemManager::Start, DTime::deltaTime); }
void EasyLevelController::OnFixedStep() { RunPhase(&SystemManager::FixedUpdate, DTime::fixedDeltaTime); }
void EasyLevelController::OnFrame() { RunPhase(&SystemManager::Update, Time::DeltaTime()); }
void EasyLevelController::OnLateFrame() { RunPhase(&SystemManager::LateUpdate, Time::DeltaTime()); }
void EasyLevelController::OnDestroy() { RunPhase(&SystemManager::OnDestroy, DTime::deltaTime); }

void EasyLevelController::RunPhase(void (SystemManager::*phase)(), float deltaTime) {
  if (!ready) return;
  DTime::deltaTime = deltaTime;
  (*manager.*phase)();
}

}  // namespace PelkoEcsEngine
