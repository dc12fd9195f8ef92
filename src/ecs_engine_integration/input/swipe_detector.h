#pragma once

#include "ecs_engine_integration/input/input_data.h"
#include "pelkolib/core/vector2i.h"

namespace Pelko::PelkoEcsEngineIntegration {

struct SwipeResult {
  enum class Direction { None, Left, Right, Up, Down, NumberOfDirections };

  PelkoLib::DataStructures::Vector2i DirVec2i() const;
  platform::Vector2 DirVec2() const { return {DirVec2i().x, DirVec2i().y}; }
  platform::Vector3 DirXZ() const { return {DirVec2().x, 0, DirVec2().y}; }
  platform::Vector3 DirXY() const { return {DirVec2(), 0}; }

  Direction direction = Direction::None;
};

/// Reports a swipe as soon as a press has moved far enough. Call it once a frame.
struct SwipeDetector {
  static SwipeDetector New(bool onlyWhenFingerUp, float thresholdInInch, float timeThreshold) {
    return {thresholdInInch, onlyWhenFingerUp, timeThreshold};
  }

  SwipeResult DetectSwipe(const InputData& inputData, float deltaTime) {
    return {onlyWhenFingerUp ? DetectSwipeOnlyWhenFingerUp(inputData, deltaTime)
                             : DetectSwipeContinues(inputData, deltaTime)};
  }
  /// One swipe to a press.
  SwipeResult::Direction DetectSwipeOnlyWhenFingerUp(const InputData& inputData, float deltaTime);
  /// Each swipe of a press is measured from where the last was reported.
  SwipeResult::Direction DetectSwipeContinues(const InputData& inputData, float deltaTime);

  float thresholdInInch = 0;
  bool onlyWhenFingerUp = false;
  float timeThreshold = 0;  ///< A press older than this swipes no more; 0 or less sets no limit.
  bool inputStarted = false;
  platform::Vector3 inputStartScreenPos;
  float timer = 0;

 private:
  bool TrackPress(const InputData& inputData, float deltaTime);
  SwipeResult::Direction Measure(const InputData& inputData) const;
};

}  // namespace Pelko::PelkoEcsEngineIntegration
