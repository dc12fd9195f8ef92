#pragma once

#include <cstdint>
#include <optional>

#include "platform/input/device.h"
#include "platform/render/display.h"

union SDL_Event;

namespace platform {

/// Hands the window's events to Input, and its size to Device.
class WindowInput {
 public:
  explicit WindowInput(const Display& display);

  /// Call it between frames. False once the window is closed.
  bool Poll();

  /// The same, but drops whatever the player does, for when a script plays.
  bool PollWithoutInput();

 private:
  void Handle(const SDL_Event& event);
  void MovePointer(const Vector2& fromTopLeft);
  void MeasureScreen();

  const Display& display;
  std::optional<std::int64_t> leadingFinger;
};

SystemLanguage DetectSystemLanguage();

}  // namespace platform
