/*
 * Turns the pointer record into the state of an on-screen stick and moves the stick's graphics to
 * match. Update is a small state machine: a press starts the stick, later frames pull the knob,
 * and the loss of the finger resets it. The serialized types build the components from scene
 * references, and listeners get the resulting JoystickInputData through InputSystem.
 */
#include "ecs_engine_integration/input/joystick.h"

#include <algorithm>
#include <limits>

#include "ecs_engine_integration/transform/game_object_entity_extensions.h"
#include "platform/render/camera.h"
#include "platform/scene/rect_transform.h"
#include "platform/scene/scene.h"
#include "platform/types/type_builder.h"
#include "platform/ui/canvas.h"
#include "platform/ui/screen_points.h"

namespace Pelko::PelkoEcsEngineIntegration {

using namespace platform;

// A stick pushed halfway has an `inputDirection` of length 0.5 and gives half the length of
// `perceivedForward`.
Vector3 JoystickInputData::MovementDir(const Vector3& perceivedForward) const {
  return Euler(0, inputAngle, 0) * perceivedForward * Length(inputDirection);
}

Vector3 JoystickInputData::MovementDirNormalized(const Vector3& perceivedForward) const {
  // An untouched stick has angle 0, which would otherwise read as a push straight ahead.
  if (Length(inputDirection) <= std::numeric_limits<float>::denorm_min()) return {};
  return Normalized(Euler(0, inputAngle, 0) * perceivedForward);
}

void JoystickComp::Update(const InputData& input) {
  // An overlay canvas is drawn without a camera, so its points are converted with none.
  const Camera* camera = screenSpaceOverlay ? nullptr : Camera::Main().Get();
  const Vector2 pointer = input.inputScreenPos;
  const auto pointerIn = [&](const RectTransform& rect) {
    // A point that cannot be converted counts as the local origin.
    return ScreenPointToLocal(rect, pointer, camera).value_or(Vector2());
  };
  const bool isStatic = joystickType == JoystickType::Static;
  JoystickInputData& stick = joystickInputData;

  stick.inputEndedThisFrame = false;
  // A static stick must be hit on its base, while the others start from any press off the
  // interface.
  stick.inputStartedThisFrame =
      input.isFingerDownThisFrameNoUI() && (!isStatic || ContainsScreenPoint(*knobContainer, pointer, camera));
  if (stick.inputStartedThisFrame) {
    stick.inputStarted = true;
    if (!isStatic) {
      knobContainer->SetLocalPosition({pointerIn(*knobContainerContainer), 0});
      knobContainer->GetObject().SetActive(true);
    }
  }
  // Later frames pass here on the strength of `inputStarted`, so the finger may leave the base
  // without losing the stick.
  if (!stick.inputStarted) return;

  if (!input.isFingerDown) {
    // Fields not named here return to their defaults, which clears `inputStarted`, angle and
    // direction. The start flag is carried over, so a press and release within one frame reports
    // both. `inputEndedByFingerUp` stays false when the hold ended without a release being seen.
    stick = {.inputStartedThisFrame = stick.inputStartedThisFrame,
             .inputEndedThisFrame = true,
             .inputEndedByFingerUp = input.isFingerUpThisFrame};
    if (!isStatic) knobContainer->GetObject().SetActive(false);
    knob->SetAnchoredPosition({});
    return;
  }

  const float radius = knobContainer->SizeDelta().x * 0.5f;
  const Vector2 pull = pointerIn(*knobContainer);
  if (joystickType == JoystickType::DynamicAndFloating && Length(pull) > radius) {
    // The base moves by the excess only. With a radius of 50 and a pull of 80 it moves 30 towards
    // the finger, and the knob then sits at 50, on the rim.
    knobContainer->SetLocalPosition(knobContainer->LocalPosition() +
                                    Vector3(Normalized(pull) * (Length(pull) - radius), 0));
  }
  // `pull` is still the value from before the base moved; the cap at the radius makes it fit the
  // new place too.
  const Vector2 offset = Normalized(pull) * std::min(Length(pull), radius);
  knob->SetAnchoredPosition(offset);
  stick.inputDirection = offset / radius;
  // Angle has no sign, so x supplies it: a push to the right gives 90, one to the left -90.
  stick.inputAngle = Angle(Vector2(0, 1), stick.inputDirection) * (stick.inputDirection.x > 0 ? 1.0f : -1.0f);
}

void JoystickSerialized::Describe(TypeBuilder<JoystickSerialized>& type) {
  type.Base<SerializedComponent<JoystickComp>>()
      .Field("knobContainerContainer", &JoystickSerialized::knobContainerContainer)
      .Field("knobContainer", &JoystickSerialized::knobContainer)
      .Field("knob", &JoystickSerialized::knob)
      .Field("joystickType", &JoystickSerialized::joystickType);
}

JoystickComp JoystickSerialized::MakeComponent(Ecs::World&) {
  // A base that is not static stays hidden until Update sees a press.
  if (joystickType != JoystickComp::JoystickType::Static) knobContainer->GetObject().SetActive(false);
  // Read once, so a later change of the canvas's render mode is not noticed. The container needs a
  // canvas above it.
  const RenderMode mode = knobContainerContainer->GetObject().GetInParents<Canvas>()->renderMode;
  return {.knobContainerContainer = knobContainerContainer,
          .knobContainer = knobContainer,
          .knob = knob,
          .joystickType = joystickType,
          .screenSpaceOverlay = mode == RenderMode::ScreenSpaceOverlay};
}

void JoystickSerialized::AutoName() {
  knobContainerContainer->GetObject().name = "KnobContainerContainer";
  knobContainer->GetObject().name = "KnobContainer";
  knob->GetObject().name = "Knob";
}

void JoystickListenerSerialized::Describe(TypeBuilder<JoystickListenerSerialized>& type) {
  type.Base<SerializedComponent<JoystickListenerComp>>().Field("joysticks", &JoystickListenerSerialized::joysticks);
}

JoystickListenerComp JoystickListenerSerialized::MakeComponent(Ecs::World&) {
  // One input for each joystick, as Listen expects.
  return {.joystickEntities = PelToEntities(joysticks), .inputs = std::vector<JoystickInputData>(joysticks.size())};
}

void JoystickListenerSerialized::AutoFill() {
  // Makes sure that there is a first entry to read and replace below.
  if (joysticks.empty()) joysticks.emplace_back();
  const auto all = Scene::FindAll<JoystickSerialized>();
  if (all.empty()) return;
  const auto current = std::ranges::find(all, joysticks.front());
  const auto index = static_cast<std::size_t>(current == all.end() ? 0 : current - all.begin());
  // The remainder wraps the end round to the start: of three joysticks, index 2 is followed by (2
  // + 1) % 3 = 0.
  joysticks.front() = all[(index + 1) % all.size()];
}

}  // namespace Pelko::PelkoEcsEngineIntegration
