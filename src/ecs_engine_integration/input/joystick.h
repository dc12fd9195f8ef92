#pragma once

#include <vector>

#include "ecs_engine_integration/input/input_data.h"

namespace Pelko::PelkoEcsEngineIntegration {

struct JoystickInputData {
  /// `perceivedForward` turned about y by the stick's angle, and scaled by how far the stick is pushed.
  platform::Vector3 MovementDir(const platform::Vector3& perceivedForward) const;
  platform::Vector3 MovementDirNormalized(const platform::Vector3& perceivedForward) const;

  bool inputStarted = false;
  bool inputStartedThisFrame = false;
  bool inputEndedThisFrame = false;
  bool inputEndedByFingerUp = false;
  float inputAngle = 0;              ///< Degrees clockwise from up; straight down is -180.
  platform::Vector2 inputDirection;  ///< No longer than 1.
};

struct JoystickComp : Ecs::IComponent {
  /// A dynamic base appears where the press lands; a floating one also follows a finger that leaves it.
  enum class JoystickType { Static, Dynamic, DynamicAndFloating };

  /// One frame of the pointer.
  void Update(const InputData& input);
  /// False once an object that it moves has gone, with an ancestor perhaps.
  bool HasItsParts() const {
    return knobContainer && knob && (joystickType == JoystickType::Static || knobContainerContainer);
  }

  platform::Ref<platform::RectTransform> knobContainerContainer;
  platform::Ref<platform::RectTransform> knobContainer;  ///< The base; half its width is the stick's reach.
  platform::Ref<platform::RectTransform> knob;
  JoystickType joystickType = JoystickType::Static;
  bool screenSpaceOverlay = false;
  JoystickInputData joystickInputData;
};

struct JoystickListenerComp : Ecs::IComponent {
  std::vector<Ecs::Entity> joystickEntities;  ///< When none is named, the level's only joystick.
  std::vector<JoystickInputData> inputs;
};

struct JoystickSerialized final : SerializedComponent<JoystickComp> {
  static void Describe(platform::TypeBuilder<JoystickSerialized>& type);

  JoystickComp MakeComponent(Ecs::World& world) override;
  void AutoName();

  platform::Ref<platform::RectTransform> knobContainerContainer;
  platform::Ref<platform::RectTransform> knobContainer;
  platform::Ref<platform::RectTransform> knob;
  JoystickComp::JoystickType joystickType = JoystickComp::JoystickType::Static;
};

struct JoystickListenerSerialized final : SerializedComponent<JoystickListenerComp> {
  static void Describe(platform::TypeBuilder<JoystickListenerSerialized>& type);

  JoystickListenerComp MakeComponent(Ecs::World& world) override;
  /// Moves the first entry on to the scene's next joystick.
  void AutoFill();

  std::vector<platform::Ref<JoystickSerialized>> joysticks;
};

}  // namespace Pelko::PelkoEcsEngineIntegration
