#include "platform/program/window_input.h"

#include <algorithm>

#include <SDL.h>

#include "platform/input/device.h"
#include "platform/input/input.h"
#include "platform/ui/input_field.h"

namespace platform {
namespace {

std::optional<Key> KeyOf(SDL_Keycode code) {
  if (code >= SDLK_a && code <= SDLK_z) return static_cast<Key>(code - SDLK_a);
  if (code == SDLK_SPACE) return Key::Space;
  if (code == SDLK_RETURN || code == SDLK_KP_ENTER) return Key::Return;
  if (code == SDLK_BACKSPACE) return Key::Backspace;
  if (code == SDLK_ESCAPE) return Key::Escape;
  return {};
}

/// A phone shows its keyboard while text input is on.
void FollowTextFocus() {
  const bool wanted = static_cast<bool>(InputField::Focused());
  if (wanted != (SDL_IsTextInputActive() == SDL_TRUE)) (wanted ? SDL_StartTextInput : SDL_StopTextInput)();
}

}  // namespace

WindowInput::WindowInput(const Display& display) : display(display) {
  // Fingers are read as fingers, and the click that brings the window forward counts too.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  Device::Get().dpi = display.Dpi();
  MeasureScreen();
}

void WindowInput::Handle(const SDL_Event& event) {
  Input& input = Input::Get();
  const Vector2 windowSize(display.SizeInPoints().width, display.SizeInPoints().height);
  switch (event.type) {
    case SDL_MOUSEMOTION:
      return MovePointer(Vector2(event.motion.x, event.motion.y) / windowSize);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) return;
      MovePointer(Vector2(event.button.x, event.button.y) / windowSize);
      return input.SetPointerHeld(event.type == SDL_MOUSEBUTTONDOWN);
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      if (event.type == SDL_FINGERDOWN && (!leadingFinger || input.multiTouchEnabled))
        leadingFinger = event.tfinger.fingerId;
      if (leadingFinger != event.tfinger.fingerId) return;
      if (event.type == SDL_FINGERUP) leadingFinger.reset();
      MovePointer({event.tfinger.x, event.tfinger.y});
      return input.SetPointerHeld(leadingFinger.has_value());
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      if (const std::optional<Key> key = KeyOf(event.key.keysym.sym)) {
        if (event.key.repeat && key == Key::Backspace) input.SetKeyHeld(*key, false);  // Makes it a fresh press.
        input.SetKeyHeld(*key, event.type == SDL_KEYDOWN);
      }
      return;
    case SDL_TEXTINPUT:
      return input.Type(event.text.text);
    case SDL_WINDOWEVENT:
      // A finger cannot stay on a screen that was put away.
      if (event.window.event != SDL_WINDOWEVENT_FOCUS_LOST && event.window.event != SDL_WINDOWEVENT_HIDDEN &&
          event.window.event != SDL_WINDOWEVENT_MINIMIZED)
        return;
      leadingFinger.reset();
      return input.SetPointerHeld(false);
  }
}

bool WindowInput::Poll() {
  FollowTextFocus();
  SDL_PumpEvents();
  MeasureScreen();
  const bool wasHeld = Input::Get().PointerHeld();
  for (SDL_Event event; SDL_PollEvent(&event);) {
    if (event.type == SDL_QUIT) return false;
    Handle(event);
    // A frame has one pointer position. What follows a press or a release waits for the next, so that each is seen
    // where it happened, however quick the gesture.
    if (Input::Get().PointerHeld() != wasHeld) break;
  }
  return true;
}

bool WindowInput::SleepWhileHidden() {
  for (SDL_Event event; !display.Shown();) {
    if (SDL_WaitEvent(&event) == 0) continue;
    if (event.type == SDL_QUIT) return false;
    Handle(event);
  }
  MeasureScreen();
  return true;
}

bool WindowInput::PollWithoutInput() {
  for (SDL_Event event; SDL_PollEvent(&event);) {
    if (event.type == SDL_QUIT) return false;
  }
  return true;
}

/// The point is a fraction of the window's size. A point outside, as of a pointer held while it is dragged past the
/// edge, counts as the nearest point of the edge, so that what it carries is let go in view: a finger cannot leave the
/// screen.
void WindowInput::MovePointer(const Vector2& fromTopLeft) {
  const Vector2 inside(std::clamp(fromTopLeft.x, 0.0f, 1.0f), std::clamp(fromTopLeft.y, 0.0f, 1.0f));
  Input::Get().MovePointer(Vector2(inside.x, 1 - inside.y) * Device::Get().ScreenSize());
}

void WindowInput::MeasureScreen() {
  const Display::Size size = display.SizeInPixels();
  if (size.width <= 0 || size.height <= 0) return;  // Minimised.
  Device::Get().screenWidth = size.width;
  Device::Get().screenHeight = size.height;
}

}  // namespace platform
