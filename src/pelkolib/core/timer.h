#pragma once

#include <string>

#include "platform/fwd.h"

namespace PelkoLib::Utils {

/// Counts seconds toward a duration, once (Update) or over and over (UpdateLooped). Only the duration is authored.
class Timer {
 public:
  static void Describe(platform::TypeBuilder<Timer>& type);

  Timer() = default;
  explicit Timer(float duration) : duration(duration) {}

  /// At most 1, and 1 for a duration of 0.
  float NormalizedTime() const {
    if (duration == 0) return 1;
    const float t = timer / duration;
    return t > 1 ? 1 : t;
  }

  /// Rises to 1 over the first half of the duration and falls back to 0 over the second.
  float NormalizedTimePingPong() const {
    const float t = NormalizedTime();
    return 2 * (t < 0.5f ? t : 1 - t);
  }

  bool Done() const { return timer >= duration; }
  float Duration() const { return duration; }
  float TimePassed() const { return timer; }
  /// Negative when more than the duration has passed.
  float TimeRemaining() const { return duration - timer; }

  void Restart() { Restart(duration); }
  void Restart(float newDuration) { *this = Timer(newDuration); }

  /// True only when the timer was done before the call. To react in the frame that reaches the end, ask Done.
  bool Update(float deltaTime) {
    if (Done()) return true;
    timer += deltaTime;
    if (Done()) timer = duration;
    return false;
  }

  /// `isFirstComplete` is true once per start: in the first call that returns true.
  bool Update(float deltaTime, bool& isFirstComplete) {
    const bool wasDone = Update(deltaTime);
    isFirstComplete = wasDone && !firtCompleteFlag;
    if (wasDone) firtCompleteFlag = true;
    return wasDone;
  }

  /// True when it wrapped. It wraps once per call, so the further laps of a long step are reported by later calls.
  bool UpdateLooped(float deltaTime) {
    timer += deltaTime;
    if (!Done()) return false;
    timer -= duration;
    return true;
  }

  /// Keeps the time passed.
  void ChangeDuration(float newDuration) { duration = newDuration; }
  void ForceComplete() { timer = duration; }

  /// Time passed and duration, as in "0.4/1".
  std::string ToString() const;

 private:
  float duration = 0;
  float timer = 0;
  bool firtCompleteFlag = false;
};

}  // namespace PelkoLib::Utils
