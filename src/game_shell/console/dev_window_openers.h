#pragma once

#include <array>

#include "game/vocabulary.h"

namespace PelkoGame::DeveloperWindow {

/// Counts taps on the upper half of the screen, and opens the console at the sixth that is right in a row.
class TapSequence {
 public:
  static constexpr int left = 0;
  static constexpr int right = 1;

  TapSequence();

  /// Once a frame. Taps do not count while the console is open.
  void Update();
  bool ConsoleIsOpen() const { return static_cast<bool>(devWindow); }

 private:
  std::array<int, 6> sequence{};
  Ref<SceneObject> devWindow;
  std::size_t stepIdx = 0;
};

/// The way in while a level is paused.
class DevWindowSystem final : public System {
 public:
  void Update() override { taps.Update(); }

 private:
  TapSequence taps;
};

/// A way in for any scene and state. It works once.
class DevWindowListener final : public platform::Behaviour {
  void OnCreate() override { StartRoutine(Listen()); }
  static Coroutine Listen();
};

}  // namespace PelkoGame::DeveloperWindow
