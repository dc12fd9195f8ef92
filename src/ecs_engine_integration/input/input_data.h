#pragma once

#include "ecs_engine_integration/authoring/serialized_component.h"
#include "platform/math/geometry.h"

namespace Pelko::PelkoEcsEngineIntegration {

/// The primary pointer in one frame. Positions are pixels; the rays are the main camera's.
struct InputData {
  float deltaMovementInchX() const { return deltaMovementInch.x; }
  float deltaMovementInchY() const { return deltaMovementInch.y; }
  platform::Vector3 deltaMovementInchXZ() const { return {deltaMovementInch.x, 0, deltaMovementInch.y}; }
  platform::Vector3 deltaMovementInchXY() const { return {deltaMovementInch, 0}; }
  bool isFingerDownThisFrameNoUI() const { return isFingerDownThisFrame && !isOnUI; }

  platform::Ray InputRay() const;
  platform::Vector3 InputRayAtX(float x) const;
  platform::Vector3 InputRayAtY(float y) const;
  platform::Vector3 InputRayAtZ(float z) const;
  /// A plane behind the camera gives a point behind the camera.
  platform::Vector3 InputRayAtPlane(const platform::Plane& plane) const;

  // The same for where the press began.
  platform::Ray InputStartRay() const;
  platform::Vector3 InputStartRayAtX(float x) const;
  platform::Vector3 InputStartRayAtY(float y) const;
  platform::Vector3 InputStartRayAtZ(float z) const;
  platform::Vector3 InputStartRayAtPlane(const platform::Plane& plane) const;

  bool isFingerDown = false;      ///< False in the frame of the release.
  bool isFingerDownNoUI = false;  ///< The press began away from the interface, and no release was seen since.
  bool isFingerDownThisFrame = false;
  bool isFingerUpThisFrame = false;
  bool isOnUI = false;
  platform::Vector3 inputScreenPos;
  platform::Vector3 inputScreenPosStart;
  platform::Vector2 deltaMovementInch;        ///< Since the record was last updated.
  platform::Vector2 totalDeltaMovementInInc;  ///< Since the last press began.
  float inputDuration = 0;                    ///< Seconds since the last press began.
  float dpi = 0;
};

/// Gets a copy of the pointer's state in every frame in which InputSystem runs, and keeps the last one otherwise.
struct InputListenerComp : Ecs::IComponent {
  InputData input;
};

struct InputListenerSerialized final : SerializedComponent<InputListenerComp> {};

}  // namespace Pelko::PelkoEcsEngineIntegration
