#include "ecs_engine_integration/camera/camera_system.h"

#include <algorithm>
#include <limits>

#include "pelkolib/math/plane_math.h"

namespace Pelko::CameraSystems {

using namespace platform;
using Ecs::DTime;

namespace {

/// The target's scale plays no part.
Vector3 PointBeside(const Transform& target, const Vector3& localPos) {
  return target.Position() + target.Rotation() * localPos;
}

template <class Speeds>
void MoveCamera(Transform& camera, const Vector3& desired, const Speeds& speeds) {
  const float speed =
      speeds.camMinSpeed + Distance(camera.Position(), desired) * speeds.camExtraSpeedFromDistanceMultiplier;
  camera.SetPosition(MoveTowards(camera.Position(), desired, speed * DTime::deltaTime));
}

template <class Speeds>
void TurnCamera(Transform& camera, const Quaternion& desired, const Speeds& speeds) {
  const float speed =
      speeds.camMinRotationSpeed + Angle(desired, camera.Rotation()) * speeds.camExtraRotationSpeedDistanceMultiplier;
  camera.SetRotation(Slerp(camera.Rotation(), desired, speed * DTime::deltaTime));
}

}  // namespace

Ref<Transform> CameraSystem::FollowerCamera() const {
  Ref<Transform> last;
  followerCameraFilter.ForEach([&](const TransformComp& view) {
    if (view.transform) last = view.transform;
  });
  return last;
}

void CameraSystem::InitTargetFollowCamPos() {
  const Ref<Transform> camera = FollowerCamera();
  if (!camera) return;
  // Here and below, a target whose object has gone is passed over.
  targetFollowFilter.ForEach([&](CamTargetFollowComp& follow, const TransformComp& view) {
    if (!view.transform) return;
    const Transform& target = *view.transform;
    const Vector3 position = PointBeside(target, follow.camInitLocalPos);
    follow.camOffset = position - target.Position();
    camera->SetPose(position, target.Rotation() * follow.camInitLocalRotation);
  });
  targetFollowLookFilter.ForEach([&](const CamTargetFollowLookComp& follow, const TransformComp& view) {
    if (!view.transform) return;
    camera->SetPose(PointBeside(*view.transform, follow.camLocalPos),
                    view.transform->Rotation() * follow.camLocalRotation);
  });
}

void CameraSystem::InitSeeBounds() {
  std::vector<Vector3> corners;
  targetSeeFilter.ForEach([&](const CamTargetSeeComp& see, const TransformComp& view) {
    if (!view.transform) return;
    for (int i = 0; i < 8; ++i) {
      const Vector3 side = Vector3(i >> 2, i >> 1 & 1, i & 1) - 0.5f;
      corners.push_back(view.transform->TransformPoint(see.offset) + side * see.size);
    }
  });
  if (corners.empty()) return;

  cameraFilter.ForEach([&](const CameraComp& camera, const TransformComp& view) {
    if (!camera.camera || !view.transform || camera.camera->orthographic) return;  // Backing it off would show no more.
    const std::array<Plane, 6> planes = camera.GetFrustumPlanes();
    const auto overhang = [&](std::size_t pair) {
      return std::max(MinNecessaryMovement(planes[pair], corners), MinNecessaryMovement(planes[pair + 1], corners));
    };
    constexpr std::size_t leftAndRight = 0;
    constexpr std::size_t bottomAndTop = 2;
    const std::size_t worst = overhang(leftAndRight) >= overhang(bottomAndTop) ? leftAndRight : bottomAndTop;
    if (overhang(worst) <= 0) return;

    const float fieldOfView = PelkoLib::Math::PlaneMath::AngleBetweenPlanes(planes[worst], planes[worst + 1]);
    const float backOff = overhang(worst) / std::sin(fieldOfView / 2 * degreesToRadians);
    view.transform->SetPosition(view.transform->Position() - view.transform->Forward() * backOff);
  });
}

float CameraSystem::MinNecessaryMovement(const Plane& plane, std::span<const Vector3> controlPoints) {
  float least = std::numeric_limits<float>::max();
  for (const Vector3& point : controlPoints) least = std::min(least, plane.SignedDistance(point));
  return -least;
}

void CameraSystem::LateUpdate() {
  const Ref<Transform> camera = FollowerCamera();
  if (!camera) return;
  targetFollowLookFilter.ForEach([&](const CamTargetFollowLookComp& follow, const TransformComp& view) {
    if (!view.transform) return;
    MoveCamera(*camera, PointBeside(*view.transform, follow.camLocalPos), follow);
    TurnCamera(*camera, Normalized(view.transform->Rotation() * follow.camLocalRotation), follow);
  });
  targetFollowFilter.ForEach([&](const CamTargetFollowComp& follow, const TransformComp& view) {
    if (!view.transform) return;
    MoveCamera(*camera, view.transform->Position() + follow.camOffset, follow);
  });
  targetLookFilter.ForEach([&](const CamTargetLookComp& look, const TransformComp& view) {
    if (!view.transform) return;
    TurnCamera(*camera, LookRotation(view.transform->Position() - camera->Position()), look);
  });
}

}  // namespace Pelko::CameraSystems
