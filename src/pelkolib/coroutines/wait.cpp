/*
 * Builds routines that yield one frame at a time until a time, condition or frame count is
 * reached.
 */
#include "pelkolib/coroutines/wait.h"

#include "platform/input/input.h"
#include "platform/scene/time.h"

namespace PelkoLib::Coroutines::Wait {

using namespace platform;

Coroutine Seconds(float time) {
  for (float elapsed = 0; elapsed < time;) {
    // Added before the yield, so the starting frame counts: at 0.1 s a frame, 0.25 s takes three
    // yields.
    elapsed += Time::DeltaTime();
    co_yield nextFrame;
  }
}

// Taken by value so that the coroutine keeps its own callable between steps; MouseInputDown passes
// a temporary.
Coroutine Until(ComparisonDelegate comparison) {
  while (!comparison()) co_yield nextFrame;
}

Coroutine EndOfFrame(int frameCount) {
  for (int i = 0; i < frameCount; ++i) co_yield nextFrame;
}

Coroutine MouseInputDown() {
  return Until([] { return Input::Get().PointerPressed(); });
}

}  // namespace PelkoLib::Coroutines::Wait
