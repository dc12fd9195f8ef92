#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/math/vector.h"
#include "platform/scene/engine.h"

namespace platform {

// clang-format off
enum class Key {
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Space, Return, Backspace, Escape, Count
};
// clang-format on

/// What the player did since the last frame. A window, a script or a test feeds it between frames; positions are
/// pixels from the bottom left. A press and a release that fall between two frames both show in the second.
class Input final : public Service {
 public:
  static Input& Get() { return Engine::Get<Input>(); }

  /// The mouse's first button, or the first finger.
  bool PointerHeld() const { return pointer.held; }
  bool PointerPressed() const { return pointer.pressed; }
  bool PointerReleased() const { return pointer.released; }
  const Vector2& PointerPosition() const { return pointerPosition; }

  bool KeyHeld(Key key) const { return keys.at(static_cast<std::size_t>(key)).held; }
  bool KeyPressed(Key key) const { return keys.at(static_cast<std::size_t>(key)).pressed; }

  /// UTF-8.
  const std::string& TypedText() const { return typedText; }

  void MovePointer(const Vector2& position) { pointerPosition = position; }
  void SetPointerHeld(bool held) { pointer.Set(held); }
  void SetKeyHeld(Key key, bool held) { keys.at(static_cast<std::size_t>(key)).Set(held); }
  void Type(std::string_view text) { typedText += text; }

  /// While set, a second finger takes the pointer over from the first; otherwise it is ignored.
  bool multiTouchEnabled = true;

 private:
  struct Switch {
    void Set(bool value) {
      if (held != value) (value ? pressed : released) = true;
      held = value;
    }

    bool held = false;
    bool pressed = false;
    bool released = false;
  };

  void EndFrame() override {
    pointer = {pointer.held};
    for (Switch& key : keys) key = {key.held};
    typedText.clear();
  }

  Switch pointer;
  Vector2 pointerPosition;
  std::array<Switch, static_cast<std::size_t>(Key::Count)> keys;
  std::string typedText;
};

}  // namespace platform
