#pragma once

#include <array>

#include "ecs_engine_integration/authoring/serialized_component.h"
#include "platform/render/camera.h"

namespace Pelko::CameraSystems {

struct CameraComp : Ecs::IComponent {
  static void Describe(platform::TypeBuilder<CameraComp>& type);

  // Left, right, bottom, top, near and far, each facing inward.
  void GetFrustumPlanes(std::array<platform::Plane, 6>& planes) const { camera->GetFrustumPlanes(planes); }
  std::array<platform::Plane, 6> GetFrustumPlanes() const {
    std::array<platform::Plane, 6> planes;
    GetFrustumPlanes(planes);
    return planes;
  }

  platform::Ref<platform::Camera> camera;
};

/// The entity whose transform the targets move.
struct FollowerCamTagComp : Ecs::ITag {};

// A target moves or turns the camera at its least speed plus its multiplier times what is left to go.

/// Drags the camera along at the offset that it had at the level's start.
struct CamTargetFollowComp : Ecs::IComponent {
  static void Describe(platform::TypeBuilder<CamTargetFollowComp>& type);

  platform::Vector3 camInitLocalPos;
  platform::Quaternion camInitLocalRotation;
  platform::Vector3 camOffset;
  float camMinSpeed = 0;
  float camExtraSpeedFromDistanceMultiplier = 0;

 private:
  static CamTargetFollowComp Default();
};

/// Keeps the camera at a pose in the target's own frame.
struct CamTargetFollowLookComp : Ecs::IComponent {
  static void Describe(platform::TypeBuilder<CamTargetFollowLookComp>& type);

  platform::Vector3 camLocalPos;
  float camMinSpeed = 0;
  float camExtraSpeedFromDistanceMultiplier = 0;
  platform::Quaternion camLocalRotation;
  float camMinRotationSpeed = 0;
  float camExtraRotationSpeedDistanceMultiplier = 0;

 private:
  static CamTargetFollowLookComp Default();
};

/// Turns the camera toward the target.
struct CamTargetLookComp : Ecs::IComponent {
  static void Describe(platform::TypeBuilder<CamTargetLookComp>& type);

  float camMinRotationSpeed = 0;
  float camExtraRotationSpeedDistanceMultiplier = 0;

 private:
  static CamTargetLookComp Default();
};

/// A box along the world's axes that every camera backs away from, at the level's start, until it is in view.
struct CamTargetSeeComp : Ecs::IComponent {
  static void Describe(platform::TypeBuilder<CamTargetSeeComp>& type);

  platform::Vector3 offset;
  platform::Vector3 size;

 private:
  static CamTargetSeeComp Default();
};

/// Takes the camera on its own object, unless the file names one.
struct CameraSerialized final : PelkoEcsEngineIntegration::SerializedComponent<CameraComp> {
  void OnValidate() override;
};

struct FollowerCameraSerialized final : PelkoEcsEngineIntegration::SerializedTag<FollowerCamTagComp> {};
struct CamTargetLookSerialized final : PelkoEcsEngineIntegration::SerializedComponent<CamTargetLookComp> {};

struct CamTargetFollowSerialized final : PelkoEcsEngineIntegration::SerializedComponent<CamTargetFollowComp> {
  /// Takes the starting pose from where the follower camera stands.
  void UpdateLocalPosAndRot();
};

struct CamTargetFollowLookSerialized final : PelkoEcsEngineIntegration::SerializedComponent<CamTargetFollowLookComp> {
  static void Describe(platform::TypeBuilder<CamTargetFollowLookSerialized>& type);

  /// Takes the pose from where the follower camera stands. In a running level it tunes the entity instead: with that
  /// pose if `useTransform` is set, or else with the authored one.
  void UpdateLocalPosAndRot();

  bool useTransform = false;
};

struct CamTargetSeeSerialized final : PelkoEcsEngineIntegration::SerializedComponent<CamTargetSeeComp> {
  void OnDrawGizmosSelected() override;
};

}  // namespace Pelko::CameraSystems
