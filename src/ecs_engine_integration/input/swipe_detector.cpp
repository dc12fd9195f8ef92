/*
 * Recognises swipes by comparing the pointer with a start position kept in the detector. Both
 * modes go through TrackPress, which starts and times the press, and then Measure, which turns the
 * distance into a direction. They differ in what follows a swipe: one mode ends the press, the
 * other moves the start position.
 */
#include "ecs_engine_integration/input/swipe_detector.h"

#include <cmath>

namespace Pelko::PelkoEcsEngineIntegration {

using Direction = SwipeResult::Direction;
using PelkoLib::DataStructures::Vector2i;

Vector2i SwipeResult::DirVec2i() const {
  switch (direction) {
    case Direction::Left:
      return Vector2i::Left;
    case Direction::Right:
      return Vector2i::Right;
    case Direction::Up:
      return Vector2i::Up;
    case Direction::Down:
      return Vector2i::Down;
    default:
      return Vector2i::Zero;
  }
}

Direction SwipeDetector::DetectSwipeOnlyWhenFingerUp(const InputData& inputData, float deltaTime) {
  if (!TrackPress(inputData, deltaTime)) return Direction::None;
  const Direction direction = Measure(inputData);
  // A reported swipe spends the press, so further movement gives None until a new one begins.
  inputStarted = direction == Direction::None;
  return direction;
}

Direction SwipeDetector::DetectSwipeContinues(const InputData& inputData, float deltaTime) {
  if (!TrackPress(inputData, deltaTime)) return Direction::None;
  // The frame of the release is still measured below, so a swipe completed in it counts.
  if (inputData.isFingerUpThisFrame) {
    inputStarted = false;
    timer = 0;
  }
  const Direction direction = Measure(inputData);
  // The start moves to the pointer, not by one threshold: with a threshold of 0.5, a jump of 1.2
  // inches is one swipe.
  if (direction != Direction::None) inputStartScreenPos = inputData.inputScreenPos;
  return direction;
}

/// Whether there is a press that may still swipe.
bool SwipeDetector::TrackPress(const InputData& inputData, float deltaTime) {
  if (!inputStarted || inputData.isFingerDownThisFrameNoUI()) timer = 0;
  if (inputData.isFingerDownThisFrameNoUI()) {
    inputStarted = true;
    inputStartScreenPos = inputData.inputScreenPos;
  }
  if (!inputStarted) return false;
  timer += deltaTime;
  return timeThreshold <= 0 || timer <= timeThreshold;
}

Direction SwipeDetector::Measure(const InputData& inputData) const {
  const platform::Vector3 moved = (inputData.inputScreenPos - inputStartScreenPos) / inputData.dpi;
  // A move of exactly the threshold is not enough, and a NaN fails both comparisons and so gives
  // None.
  if (!(std::abs(moved.x) > thresholdInInch || std::abs(moved.y) > thresholdInInch)) return Direction::None;
  if (std::abs(moved.x) > std::abs(moved.y)) return moved.x < 0 ? Direction::Left : Direction::Right;
  // An exact diagonal counts as vertical: (1, 1) is Up.
  return moved.y < 0 ? Direction::Down : Direction::Up;
}

}  // namespace Pelko::PelkoEcsEngineIntegration
