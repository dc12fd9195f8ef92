#pragma once

#include <functional>
#include <random>

#include "support/game/running_game.h"

namespace test {

/// A player who does anything at any moment, with frames of any length. The same seed plays the same game.
class Monkey {
 public:
  /// `afterFrame` is told how long the frame was.
  Monkey(RunningGame& game, unsigned seed, std::function<void(float)> afterFrame)
      : game(game), random(seed), afterFrame(std::move(afterFrame)) {}

  /// Ends its last gesture, and so may run a little over.
  void Play(int frameCount);
  int FramesPlayed() const { return frames; }

 private:
  using Vector2 = platform::Vector2;

  void MakeAMove();
  void Drag(const Vector2& from, const Vector2& to);
  void DragAPlug();
  void DragOntoTwin();
  void ClickAButton();
  void SetHeld(bool held);
  void Wait(int frameCount);

  // Pixels.
  Vector2 Anywhere();
  template <class Comp>
  Vector2 Any();

  // The standard distributions differ between libraries.
  int Below(std::size_t bound) { return static_cast<int>(random() % bound); }
  bool OneIn(int cases) { return Below(cases) == 0; }
  float Between(float min, float max) { return min + (max - min) * static_cast<float>(Below(1001)) / 1000; }

  RunningGame& game;
  std::mt19937 random;
  std::function<void(float)> afterFrame;
  int frames = 0;
};

}  // namespace test
