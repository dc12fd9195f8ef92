/*
 * Declares the system that owns the single pointer record. Awake has to run before the first
 * PreUpdate, because it sets the record's dpi. The record outlives the frame, since duration,
 * total movement and press start build on its earlier values.
 */
#pragma once

#include <memory>

#include "ecs/system.h"
#include "ecs_engine_integration/entity_faults.h"
#include "ecs_engine_integration/input/input_handler.h"
#include "ecs_engine_integration/input/joystick.h"

namespace Pelko::PelkoEcsEngineIntegration {

/// Reads the pointer once a frame, drives the joysticks, and copies both into their listeners.
class InputSystem final : public Ecs::System {
 public:
  void Wire(Ecs::Wiring& wiring) override { wiring(inputListenerFilter, joystickFilter, joystickListenerFilter); }
  void Awake() override;
  void PreUpdate() override;

  // Can be replaced to feed the system from another source, but must not be null when PreUpdate
  // runs.
  std::unique_ptr<IInputHandler> inputHandler = std::make_unique<EngineInputHandler>();

 private:
  void ReadPointer();
  static void Listen(JoystickListenerComp& listener);

  InputData inputData;
  Ecs::Filter<InputListenerComp> inputListenerFilter;
  Ecs::Filter<JoystickComp> joystickFilter;
  Ecs::Filter<JoystickListenerComp> joystickListenerFilter;
  EntityFaults faults;
};

}  // namespace Pelko::PelkoEcsEngineIntegration
