/*
 * Turns authored timeline records into the runtime steps that play them, and describes the
 * records' fields to the type system. The move, rotate, scale and swing records take their start
 * from the ChainPose they are given and store it in the step, so steps have to be requested in
 * playing order, with the pose advanced in between. Spawning and waiting ignore that pose. No step
 * receives its duration here; the code that adds the step to a timeline passes it separately.
 */
#include "tween/authoring/tween_data.h"

#include "ecs_engine_integration/transform/entity_extensions.h"
#include "platform/types/type_builder.h"
#include "tween/steps/callback_steps.h"
#include "tween/steps/position_steps.h"
#include "tween/steps/rotation_steps.h"
#include "tween/steps/scale_steps.h"

namespace Pelko::Tween {

using namespace platform;

void TweenData::Describe(TypeBuilder<TweenData>& type) { type.Field("duration", &TweenData::duration); }

void EasedTweenData::Describe(TypeBuilder<EasedTweenData>& type) {
  type.Base<TweenData>().Field("easingFunction", &EasedTweenData::easingFunction);
}

void MoveTD::Describe(TypeBuilder<MoveTD>& type) { type.Base<EasedTweenData>().Field("movement", &MoveTD::movement); }

std::shared_ptr<ITween> MoveTD::GetTween(const ChainPose& from) const {
  return PositionTween::Move(from.currentPos, movement, Ease());
}

void MoveToTD::Describe(TypeBuilder<MoveToTD>& type) {
  type.Base<EasedTweenData>().Field("targetPos", &MoveToTD::targetPos);
}

std::shared_ptr<ITween> MoveToTD::GetTween(const ChainPose& from) const {
  return PositionTween::MoveTo(from.currentPos, targetPos, Ease());
}

void RotateAxisTD::Describe(TypeBuilder<RotateAxisTD>& type) {
  type.Base<EasedTweenData>().Field("angle", &RotateAxisTD::angle).Field("axis", &RotateAxisTD::axis);
}

std::shared_ptr<ITween> RotateAxisTD::GetTween(const ChainPose& from) const {
  // AxisRotation applies its turn in the parent's frame, so the authored axis is first carried
  // there by the current rotation. For an object already turned half-way round y, an authored x
  // axis becomes -x.
  return AxisRotation::Rotate(from.currentRot, angle, Normalized(from.currentRot * axis), Ease());
}

void RotateTD::Describe(TypeBuilder<RotateTD>& type) {
  type.Base<EasedTweenData>().Field("rotationAmount", &RotateTD::rotationAmount);
}

std::shared_ptr<ITween> RotateTD::GetTween(const ChainPose& from) const {
  // Unlike RotateAxisTD, this turns in the parent's frame. Only the resulting orientation is kept,
  // so an amount of one full turn ends where it starts and shows no motion.
  return RotationTween::Rotate(from.currentRot, Euler(rotationAmount), Ease());
}

void RotateToTD::Describe(TypeBuilder<RotateToTD>& type) {
  type.Base<EasedTweenData>().Field("targetRotation", &RotateToTD::targetRotation);
}

std::shared_ptr<ITween> RotateToTD::GetTween(const ChainPose& from) const {
  return RotationTween::RotateTo(from.currentRot, Euler(targetRotation), Ease());
}

void ScaleTD::Describe(TypeBuilder<ScaleTD>& type) { type.Base<EasedTweenData>().Field("scale", &ScaleTD::scale); }

std::shared_ptr<ITween> ScaleTD::GetTween(const ChainPose& from) const {
  // A factor, not a target: 2 on a current scale of 3 ends at 6, where ScaleToTD would end at 2.
  return ScaleTween::Scale(from.currentScale, scale, Ease());
}

void ScaleToTD::Describe(TypeBuilder<ScaleToTD>& type) {
  type.Base<EasedTweenData>().Field("targetScale", &ScaleToTD::targetScale);
}

std::shared_ptr<ITween> ScaleToTD::GetTween(const ChainPose& from) const {
  return ScaleTween::ScaleTo(from.currentScale, targetScale, Ease());
}

void SwingTD::Describe(TypeBuilder<SwingTD>& type) { type.Base<EasedTweenData>().Field("amount", &SwingTD::amount); }

std::shared_ptr<ITween> SwingTD::GetTween(const ChainPose& from) const {
  return SwingTween::Swing(from.currentRot, Euler(amount), Ease());
}

void SpawnLocalTD::Describe(TypeBuilder<SpawnLocalTD>& type) {
  type.Base<TweenData>()
      .Field("entityPrefab", &SpawnLocalTD::entityPrefab)
      .Field("localPos", &SpawnLocalTD::localPos)
      .Field("localRotation", &SpawnLocalTD::localRotation);
}

std::shared_ptr<ITween> SpawnLocalTD::GetTween(const ChainPose&) const {
  // The callback holds its own copy of the record, so it does not depend on this object still
  // existing when the step completes.
  return std::make_shared<CallBackTween>([record = *this](Ecs::Entity entity) { record.Spawn(entity); });
}

void SpawnLocalTD::Spawn(Ecs::Entity entity) const {
  using namespace PelkoEcsEngineIntegration;
  // Read when the step completes, so the spawn follows wherever the entity has got to by then, not
  // where the timeline was built.
  const Transform& at = GetTransform(entity);
  GameObjectEntity::CreateEntity(*entity.world, *entityPrefab, at.TransformPoint(localPos),
                                 at.Rotation() * Euler(localRotation));
}

// One shared instance can serve waits of different lengths because the duration stays in the
// record.
std::shared_ptr<ITween> Wait::GetTween(const ChainPose&) const { return WaitTween::Instance(); }

}  // namespace Pelko::Tween
