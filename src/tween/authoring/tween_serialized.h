#pragma once

#include <memory>
#include <vector>

#include "ecs_engine_integration/authoring/serialized_component.h"
#include "tween/authoring/tween_data.h"
#include "tween/time_line.h"

namespace Pelko::Tween {

struct TimelineData {
  static void Describe(platform::TypeBuilder<TimelineData>& type);

  bool isLocal = true;
  TimeLine::LoopType loopType = TimeLine::LoopType::None;
  int loopCount = 0;
  std::vector<std::shared_ptr<TweenData>> tweens;
};

/// Starts its timelines at each set-up of the entity, all from the pose that it has then.
struct TweenSerialized final : PelkoEcsEngineIntegration::SerializedAction {
  static void Describe(platform::TypeBuilder<TweenSerialized>& type);

  void Action(Ecs::World& world, Ecs::Entity entity) override;

  std::vector<TimelineData> timeLineDataList;
};

}  // namespace Pelko::Tween
