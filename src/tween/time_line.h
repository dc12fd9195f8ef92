#pragma once

#include <memory>
#include <vector>

#include "platform/fwd.h"
#include "platform/types/ref.h"
#include "tween/steps/step.h"

namespace Pelko::Tween {

/// Steps that play one after another: once, repeatedly, or back and forth.
class TimeLine {
 public:
  enum class LoopType { None, Loop, PingPong };

  /// A `loopCounter` of 0 or less repeats for ever. For PingPong it counts round trips.
  TimeLine(bool local, LoopType loopType, int loopCounter);

  /// Throws for a duration that is not finite, or is negative.
  void AddTween(std::shared_ptr<ITween> tween, float duration);

  /// Advances, and writes the pose into `transform`, the entity's object. A repeating timeline of no length plays one
  /// run per update. Once a step has taken that object from the entity, the update stops there, not done.
  ///
  /// A callback may play the timeline itself (to complete it, say): that update goes on from the step after the
  /// callback, and the one that called back stops there. A callback of that update cannot play it again.
  void Update(Ecs::Entity entity, float deltaTime, platform::Transform& transform);

  // One direction, as far as its turn. The steps write into the pose that is passed.
  void UpdateForward(Ecs::Entity entity, float deltaTime, platform::Vector3& pos, platform::Quaternion& rot,
                     platform::Vector3& scale);
  void UpdateBackward(Ecs::Entity entity, float deltaTime, platform::Vector3& pos, platform::Quaternion& rot,
                      platform::Vector3& scale);

  bool Done() const { return done; }
  /// Stops it where it stands, for good, and without completing anything: from then on it counts as done.
  void Drop() { done = true; }
  /// Whether an update of it is under way, which is so while one of its callbacks runs.
  bool UnderWay() const { return depth > 0; }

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
  bool Drive(int step, float nTime, platform::Vector3& pos, platform::Quaternion& rot, platform::Vector3& scale);
  /// True when the callback dropped the timeline, played it or took its object, which leaves nothing more for this
  /// pass to do.
  bool CallBack(int step, Ecs::Entity entity, const platform::Vector3& pos, const platform::Quaternion& rot,
                const platform::Vector3& scale);
  /// Whether a callback has taken the target from the entity: the object has gone, or the entity has ended, lost its
  /// TransformComp or moved to another object. No step of this update may follow then.
  bool Orphaned(Ecs::Entity entity) const;
  /// Into the target, unless it has gone.
  void Write(const platform::Vector3& pos, const platform::Quaternion& rot, const platform::Vector3& scale);
  bool TakeAnotherRun();
  bool CanUseUpTime() const;

  bool done = false;
  int passes = 0;          ///< Passes begun in either direction, so that one begun by a callback shows.
  unsigned callbacks = 0;  ///< Callbacks made, so that a pass sees whether one may have taken the object.
  int depth = 0;           ///< Updates under way, the outermost included.
  platform::Ref<platform::Transform> target;  ///< Where the update under way writes the pose.
};

}  // namespace Pelko::Tween
