/*
 * Puts the pointer behind an interface, so that InputSystem can be given another source than the
 * engine. EngineInputHandler keeps no state and asks the engine afresh at each call.
 */
#pragma once

#include "platform/input/input.h"
#include "platform/ui/event_system.h"

namespace Pelko::PelkoEcsEngineIntegration {

/// Where InputSystem reads the pointer.
class IInputHandler {
 public:
  virtual ~IInputHandler() = default;

  virtual bool InputOnUI() = 0;
  virtual bool FingerDownThisFrame() = 0;
  virtual platform::Vector3 FingerScreenPos() = 0;
  virtual bool FingerDown() = 0;
  virtual bool IsFingerUpThisFrame() = 0;
};

class EngineInputHandler final : public IInputHandler {
 public:
  bool InputOnUI() override {
    // Without a current event system no press counts as being on the interface.
    const auto eventSystem = platform::EventSystem::Current();
    return eventSystem && eventSystem->IsPointerOverElement();
  }
  bool FingerDownThisFrame() override { return platform::Input::Get().PointerPressed(); }
  // With z at 0, the difference of two positions stays in the screen plane.
  platform::Vector3 FingerScreenPos() override { return {platform::Input::Get().PointerPosition(), 0}; }
  bool FingerDown() override { return platform::Input::Get().PointerHeld(); }
  bool IsFingerUpThisFrame() override { return platform::Input::Get().PointerReleased(); }
};

class ReplayInputHandler {};

}  // namespace Pelko::PelkoEcsEngineIntegration
