#pragma once

#include <cstdint>

#include "platform/scene/engine.h"

namespace platform {

/// The engine's clock, read through `Time`.
struct Clock final : Service {
  double now = 0;
  float deltaTime = 0;
  float fixedDeltaTime = 0.02f;
  std::int64_t frameCount = 0;
  int targetFrameRate = 60;
};

namespace Time {

/// Seconds of game time: the sum of the frames' delta times, this frame's included.
inline double Now() { return Engine::Get<Clock>().now; }

/// The length of this frame; inside a fixed step, of that step.
inline float DeltaTime() { return Engine::Get<Clock>().deltaTime; }

inline float FixedDeltaTime() { return Engine::Get<Clock>().fixedDeltaTime; }
/// Throws unless it is positive.
void SetFixedDeltaTime(float seconds);

/// 1 in the first frame.
inline std::int64_t FrameCount() { return Engine::Get<Clock>().frameCount; }

/// The frames per second that a window is paced to.
inline int TargetFrameRate() { return Engine::Get<Clock>().targetFrameRate; }
inline void SetTargetFrameRate(int rate) { Engine::Get<Clock>().targetFrameRate = rate; }

}  // namespace Time
}  // namespace platform
