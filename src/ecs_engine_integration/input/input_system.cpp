/*
 * Keeps one pointer record up to date and spreads it in a fixed order: the pointer is read first,
 * then the joysticks move by it, and then both kinds of listener get their copies. That order lets
 * a listener see the joystick state of the same frame. Awake prepares the dpi that the movement in
 * inches is divided by.
 */
#include "ecs_engine_integration/input/input_system.h"

#include "ecs/iterator.h"
#include "platform/input/device.h"
#include "platform/scene/scene.h"
#include "platform/types/type_builder.h"

namespace Pelko::PelkoEcsEngineIntegration {

using namespace platform;
using Ecs::Entity;

namespace {

constexpr float assumedDpi = 128;

}  // namespace

void InputSystem::Awake() {
  Input::Get().multiTouchEnabled = false;
  // A device that reports 0 or less gets the assumed value, since ReadPointer divides by it.
  inputData.dpi = Device::Get().dpi > 0 ? Device::Get().dpi : assumedDpi;
  // One that the scene brings may not have been enabled yet.
  if (!EventSystem::Current() && !Scene::FindFirst<EventSystem>()) {
    Scene::Create("EventSystem - Created by InputSystem").Add<EventSystem>();
  }

  // With several joysticks the choice would be open, so listeners that name none then stay empty.
  if (joystickFilter.NumberOfEntities() != 1) return;
  Ecs::Iterator::Iterate(joystickFilter, joystickListenerFilter,
                         [](Entity joystick, JoystickComp&, Entity, JoystickListenerComp& listener) {
                           // A listener that names its joysticks keeps them.
                           if (!listener.joystickEntities.empty()) return;
                           listener.joystickEntities = {joystick};
                           // Listen uses one index for both vectors, so they must have the same
                           // length.
                           listener.inputs.assign(1, {});
                         });
}

void InputSystem::PreUpdate() {
  ReadPointer();
  joystickFilter.ForEach([&](JoystickComp& joystick) {
    if (joystick.HasItsParts()) joystick.Update(inputData);
  });
  inputListenerFilter.ForEach([&](InputListenerComp& listener) { listener.input = inputData; });
  faults.RunPass([&] {
    joystickListenerFilter.ForEach(
        [&](Entity entity, JoystickListenerComp& listener) { faults.Guard(entity, [&] { Listen(listener); }); });
  });
}

/// A joystick that has ended reads as untouched. One that lives must be a joystick.
void InputSystem::Listen(JoystickListenerComp& listener) {
  for (std::size_t i = 0; i < listener.joystickEntities.size(); ++i) {
    const Entity joystick = listener.joystickEntities[i];
    // An `inputs` shorter than `joystickEntities` makes at() throw, which ends this listener's
    // turn under faults.Guard but not that of the others.
    listener.inputs.at(i) =
        joystick.IsAlive() ? joystick.GetComponent<JoystickComp>().joystickInputData : JoystickInputData();
  }
}

void InputSystem::ReadPointer() {
  InputData& input = inputData;
  input.isOnUI = inputHandler->InputOnUI();
  input.isFingerDownThisFrame = inputHandler->FingerDownThisFrame();
  if (input.isFingerDownThisFrame) {
    input.inputDuration = 0;
    input.totalDeltaMovementInInc = {};
    // Moving the current position along with the start keeps the jump from the last pointer
    // position out of this frame's delta.
    input.inputScreenPos = input.inputScreenPosStart = inputHandler->FingerScreenPos();
    // Settled at the press alone: sliding on or off the interface later does not change it.
    input.isFingerDownNoUI = !input.isOnUI;
  }

  input.isFingerDown = inputHandler->FingerDown();
  const Vector3 position = inputHandler->FingerScreenPos();
  // At 128 dpi, a move of 64 pixels is 0.5 inch.
  input.deltaMovementInch = Vector2(position - input.inputScreenPos) / input.dpi;
  input.inputScreenPos = position;
  input.totalDeltaMovementInInc += input.deltaMovementInch;
  input.inputDuration += Ecs::DTime::deltaTime;

  input.isFingerUpThisFrame = inputHandler->IsFingerUpThisFrame();
  // Comes last, so that a release overrides whatever FingerDown and the press above have set.
  if (input.isFingerUpThisFrame) input.isFingerDown = input.isFingerDownNoUI = false;
}

}  // namespace Pelko::PelkoEcsEngineIntegration
