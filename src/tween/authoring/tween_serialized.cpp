/*
 * Builds runtime timelines from the authored ones, chaining each step's start to the pose where
 * the step before it ends.
 */
#include "tween/authoring/tween_serialized.h"

#include "platform/types/type_builder.h"
#include "tween/tween_system.h"

namespace Pelko::Tween {

using platform::TypeBuilder;

void TimelineData::Describe(TypeBuilder<TimelineData>& type) {
  type.Field("isLocal", &TimelineData::isLocal)
      .Field("loopType", &TimelineData::loopType)
      .Field("loopCount", &TimelineData::loopCount)
      .Field("tweens", &TimelineData::tweens);
}

void TweenSerialized::Describe(TypeBuilder<TweenSerialized>& type) {
  type.Field("timeLineDataList", &TweenSerialized::timeLineDataList);
}

void TweenSerialized::Action(Ecs::World&, Ecs::Entity entity) {
  // Filled completely before DropTweens runs, so an exception from an empty or unusable step
  // leaves the entity's present tweens alone.
  TweenComp comp;
  for (const TimelineData& data : timeLineDataList) {
    TimeLine& timeLine =
        *comp.timeLines.emplace_back(std::make_shared<TimeLine>(data.isLocal, data.loopType, data.loopCount));
    ChainPose pose(GetTransform(), data.isLocal);
    for (const std::shared_ptr<TweenData>& record : data.tweens) {
      if (!record) throw std::invalid_argument(GetObject().name + " has an empty tween step");
      const std::shared_ptr<ITween> step = record->GetTween(pose);
      // Must precede the next GetTween: after moves of 2 and 3 from x = 1, the second step runs
      // from 3 to 6.
      pose.Follow(*step);
      timeLine.AddTween(step, record->duration);
    }
  }
  DropTweens(entity);
  entity.AddComponent(std::move(comp));
}

}  // namespace Pelko::Tween
