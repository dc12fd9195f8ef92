#pragma once

#include <cstdint>
#include <optional>

#include "platform/math/vector.h"
#include "platform/render/display.h"

union SDL_Event;

namespace platform {

/// Hands the window's events to Input, and its size to Device.
class WindowInput {
 public:
  explicit WindowInput(const Display& display);

  /// Call it between frames. False once the window is closed.
  bool Poll();

  /// While the window is minimised or hidden, waits for its events, and so takes no time of the processor, until it is
  /// shown again. False once the window is closed.
  bool SleepWhileHidden();

  /// The same as Poll, but drops whatever the player does, for when a script plays.
  bool PollWithoutInput();

 private:
  void Handle(const SDL_Event& event);
  void MovePointer(const Vector2& fromTopLeft);
  void MeasureScreen();

  const Display& display;
  std::optional<std::int64_t> leadingFinger;
};

}  // namespace platform
