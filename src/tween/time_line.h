#pragma once

#include <memory>
#include <vector>

#include "platform/fwd.h"
#include "tween/steps/step.h"

namespace Pelko::Tween {

/// Steps that play one after another: once, repeatedly, or back and forth.
class TimeLine {
 public:
  enum class LoopType { None, Loop, PingPong };

  /// A `loopCounter` of 0 or less repeats for ever. For PingPong it counts round trips.
  TimeLine(bool local, LoopType loopType, int loopCounter);

  void AddTween(std::shared_ptr<ITween> tween, float duration);

  /// Advances, and writes the pose into `transform`. A repeating timeline of no length plays one run per update.
  void Update(Ecs::Entity entity, float deltaTime, platform::Transform& transform);

  // One direction, as far as its turn. The steps write into the pose that is passed.
  void UpdateForward(Ecs::Entity entity, float deltaTime, platform::Vector3& pos, platform::Quaternion& rot,
                     platform::Vector3& scale);
  void UpdateBackward(Ecs::Entity entity, float deltaTime, platform::Vector3& pos, platform::Quaternion& rot,
                      platform::Vector3& scale);

  bool Done() const { return done; }

  int currentIdx = 0;
  float currentTime = 0;  ///< Since the current step was entered, in either direction.
  std::vector<std::shared_ptr<ITween>> tweens;
  std::vector<float> durations;
  float totalDuration = 0;
  bool local;  ///< Whether position and rotation are the local ones. The scale always is.
  bool reverse = false;
  LoopType loopType;
  int loopCounter;  ///< Runs left, counting each direction of a PingPong.

 private:
  bool Drive(float nTime, platform::Vector3& pos, platform::Quaternion& rot, platform::Vector3& scale);
  void CallBack(Ecs::Entity entity);
  bool TakeAnotherRun();
  bool CanUseUpTime() const;

  bool done = false;
};

}  // namespace Pelko::Tween
