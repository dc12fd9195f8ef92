#include "ecs_engine_integration/camera/camera_comps.h"

#include "pelkolib/math/transform_math.h"
#include "platform/core/log.h"
#include "platform/render/gizmos.h"
#include "platform/scene/scene.h"
#include "platform/types/type_builder.h"

namespace Pelko::CameraSystems {

using namespace platform;
using PelkoEcsEngineIntegration::GameObjectEntity;
using PelkoEcsEngineIntegration::OnResetAttribute;
using PelkoLib::Math::TransformMath::CalculateLocal;

namespace {

Ref<FollowerCameraSerialized> FindFollowerCamera() {
  const auto camera = Scene::FindFirst<FollowerCameraSerialized>();
  if (!camera) Log::Error("There is no follower camera in scene");
  return camera;
}

}  // namespace

void CameraComp::Describe(TypeBuilder<CameraComp>& type) { type.Field("camera", &CameraComp::camera); }

void CamTargetFollowComp::Describe(TypeBuilder<CamTargetFollowComp>& type) {
  using Comp = CamTargetFollowComp;
  type.Field("camInitLocalPos", &Comp::camInitLocalPos)
      .Field("camInitLocalRotation", &Comp::camInitLocalRotation)
      .Field("camOffset", &Comp::camOffset)
      .Field("camMinSpeed", &Comp::camMinSpeed)
      .Field("camExtraSpeedFromDistanceMultiplier", &Comp::camExtraSpeedFromDistanceMultiplier);
  type.Method("Default", &Comp::Default).Marked<OnResetAttribute>();
}

CamTargetFollowComp CamTargetFollowComp::Default() {
  return {.camInitLocalPos = {0, 8.5f, -15},
          .camInitLocalRotation = {0, 0, 0, 0},
          .camMinSpeed = 20,
          .camExtraSpeedFromDistanceMultiplier = 2};
}

void CamTargetFollowLookComp::Describe(TypeBuilder<CamTargetFollowLookComp>& type) {
  using Comp = CamTargetFollowLookComp;
  type.Field("camLocalPos", &Comp::camLocalPos)
      .Field("camMinSpeed", &Comp::camMinSpeed)
      .Field("camExtraSpeedFromDistanceMultiplier", &Comp::camExtraSpeedFromDistanceMultiplier)
      .Field("camLocalRotation", &Comp::camLocalRotation)
      .Field("camMinRotationSpeed", &Comp::camMinRotationSpeed)
      .Field("camExtraRotationSpeedDistanceMultiplier", &Comp::camExtraRotationSpeedDistanceMultiplier);
  type.Method("Default", &Comp::Default).Marked<OnResetAttribute>();
}

CamTargetFollowLookComp CamTargetFollowLookComp::Default() {
  return {.camLocalPos = {0, 8.5f, -15},
          .camMinSpeed = 20,
          .camExtraSpeedFromDistanceMultiplier = 2,
          .camLocalRotation = Euler(28, 0, 0),
          .camMinRotationSpeed = 250,
          .camExtraRotationSpeedDistanceMultiplier = 5};
}

void CamTargetLookComp::Describe(TypeBuilder<CamTargetLookComp>& type) {
  type.Field("camMinRotationSpeed", &CamTargetLookComp::camMinRotationSpeed)
      .Field("camExtraRotationSpeedDistanceMultiplier", &CamTargetLookComp::camExtraRotationSpeedDistanceMultiplier);
  type.Method("Default", &CamTargetLookComp::Default).Marked<OnResetAttribute>();
}

CamTargetLookComp CamTargetLookComp::Default() {
  return {.camMinRotationSpeed = 250, .camExtraRotationSpeedDistanceMultiplier = 5};
}

void CamTargetSeeComp::Describe(TypeBuilder<CamTargetSeeComp>& type) {
  type.Field("offset", &CamTargetSeeComp::offset).Field("size", &CamTargetSeeComp::size);
  type.Method("Default", &CamTargetSeeComp::Default).Marked<OnResetAttribute>();
}

CamTargetSeeComp CamTargetSeeComp::Default() { return {.size = Vector3(1)}; }

void CameraSerialized::OnValidate() {
  if (!component.camera) component.camera = GetObject().Get<Camera>();
}

void CamTargetFollowSerialized::UpdateLocalPosAndRot() {
  const auto camera = FindFollowerCamera();
  if (!camera) return;
  CalculateLocal(GetTransform(), camera->GetTransform(), component.camInitLocalPos, component.camInitLocalRotation);
  if (component.camExtraSpeedFromDistanceMultiplier == 0) {
    Log::Warning(
        "Beware your CamExtraSpeedFromDistanceMultiplier is 0. This might cause problems of following by camera");
  }
}

void CamTargetFollowLookSerialized::Describe(TypeBuilder<CamTargetFollowLookSerialized>& type) {
  type.Base<SerializedComponent<CamTargetFollowLookComp>>().Field("useTransform",
                                                                  &CamTargetFollowLookSerialized::useTransform);
}

void CamTargetFollowLookSerialized::UpdateLocalPosAndRot() {
  const auto camera = FindFollowerCamera();
  if (!camera) return;
  const Ref<GameObjectEntity> view = GetObject().Get<GameObjectEntity>();
  const bool playing = view && view->entity.IsAlive();
  CamTargetFollowLookComp& target = playing ? view->entity.GetComponent<CamTargetFollowLookComp>() : component;
  if (!playing || useTransform) {
    CalculateLocal(GetTransform(), camera->GetTransform(), target.camLocalPos, target.camLocalRotation);
  } else {
    target.camLocalPos = component.camLocalPos;
    target.camLocalRotation = component.camLocalRotation;
  }
}

void CamTargetSeeSerialized::OnDrawGizmosSelected() {
  Gizmos::SetColor({1, 235 / 255.0f, 4 / 255.0f, 1});
  Gizmos::DrawWireCube(GetTransform().TransformPoint(component.offset), component.size);
}

}  // namespace Pelko::CameraSystems
