#pragma once

#include <chrono>
#include <optional>

namespace platform {

/// Real time, whatever the frame loop does. Start and Stop may alternate; the stretches add up.
class Stopwatch {
 public:
  using Clock = std::chrono::steady_clock;

  void Start() {
    if (!since) since = Clock::now();
  }
  void Stop() {
    banked = Elapsed();
    since.reset();
  }
  void Reset() { *this = Stopwatch(); }
  void Restart() {
    Reset();
    Start();
  }

  Clock::duration Elapsed() const { return since ? banked + (Clock::now() - *since) : banked; }
  long long ElapsedMilliseconds() const {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Elapsed()).count();
  }

 private:
  Clock::duration banked{};
  std::optional<Clock::time_point> since;
};

}  // namespace platform
