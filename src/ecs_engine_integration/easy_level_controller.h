#pragma once

#include <memory>

#include "ecs/system.h"
#include "platform/scene/behaviour.h"

namespace PelkoEcsEngine {

/// Runs one level: it makes the world and the system manager, and turns the engine's callbacks into their phases.
/// A controller whose creation failed does nothing further.
class EasyLevelController : public platform::Behaviour {
 public:
  /// Hands the manager the shared objects and requests the first state. Called after AddSystems.
  virtual void OnInject() = 0;
  virtual void AddSystems() = 0;

  std::unique_ptr<Pelko::Ecs::World> world;
  std::unique_ptr<Pelko::Ecs::SystemManager> manager;

 protected:
  virtual std::unique_ptr<Pelko::Ecs::World> CreateWorld();

 private:
  void OnCreate() final;
  void OnStart() final;
  void OnFixedStep() final;
  void OnFrame() final;
  void OnLateFrame() final;
  void OnDestroy() final;

  void RunPhase(void (Pelko::Ecs::SystemManager::*phase)(), float deltaTime);

  bool ready = false;
};

}  // namespace PelkoEcsEngine
