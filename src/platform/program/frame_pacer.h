#pragma once

#include <algorithm>
#include <chrono>
#include <utility>

namespace platform {

/// Times a window's frames. A frame lasts from the start of the one before. The wait for the next is counted from when
/// this one was due, so that oversleeping does not add up; a late frame is not made up for.
class FramePacer {
 public:
  using Clock = std::chrono::steady_clock;

  explicit FramePacer(Clock::time_point now) : previous(now), due(now) {}

  /// Seconds since the last frame started, or since Resume.
  float StartFrame(Clock::time_point now) {
    return std::chrono::duration<float>(now - std::exchange(previous, now)).count();
  }

  /// When the next frame is due, at `frameRate` frames a second (1 at least).
  Clock::time_point NextDue(Clock::time_point now, int frameRate) {
    due = std::max(due + std::chrono::nanoseconds(std::chrono::seconds(1)) / std::max(frameRate, 1), now);
    return due;
  }

  /// After a pause, such as while the window was hidden: the time away belongs to no frame.
  void Resume(Clock::time_point now) { previous = due = now; }

 private:
  Clock::time_point previous;
  Clock::time_point due;
};

}  // namespace platform
