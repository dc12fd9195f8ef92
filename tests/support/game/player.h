#pragma once

#include <string_view>

#include "support/game/running_game.h"

namespace test {

/// Plays with the pointer alone; it reads the scene only to see where things are. Points are on the board unless
/// they are called pixels. A point off the screen throws, since no finger could be there.
class Player {
 public:
  using Entity = Pelko::Ecs::Entity;
  using Vector2 = platform::Vector2;

  explicit Player(RunningGame& game) : game(game) {}

  // One frame each.
  void PressPixel(const Vector2& pixel);
  void Press(const Vector2& point) { PressPixel(PixelOf(point)); }
  void Release();

  /// At a brisk hand's speed.
  void MoveTo(const Vector2& point);

  /// Moves the pointer so that what it carries is at `point`.
  void CarryTo(const Vector2& point);

  /// Takes the plug of a device or a multi-outlet and keeps hold of it.
  void GrabPlug(Entity item);
  /// Takes an item at a spot clear of any plug, and keeps hold of it.
  void GrabItem(Entity item);

  /// Puts the plug in, and throws, naming the plug, the outlet and how far it lies, unless it stays there.
  void Plug(Entity item, Entity outlet);
  void Drag(Entity item, const Vector2& to);
  /// Drops one on the other, and waits for as long as a merge of the two would take.
  void Merge(Entity item, Entity partner);
  /// Drags the bare board, from a spot at which there is nothing, so that the camera moves by `offset`.
  void Pan(const Vector2& offset);

  /// A press and a release on the active interface element of that name: "Pause", "Continue".
  void Click(std::string_view name);

  /// Whether an area of the board is whole on the screen, under no element of the interface.
  static bool SeesWhole(const platform::Rect& area);
  /// Whether an area of the board lies wholly beyond the edges of the screen.
  static bool SeesNothingOf(const platform::Rect& area);
  static Vector2 PointAt(const Vector2& pixel);
  static Vector2 PixelOf(const Vector2& point);
  static Vector2 PositionOf(Entity entity);
  /// The cable of a device or a multi-outlet.
  static Entity CableOf(Entity item);
  /// An outlet of a source or a multi-outlet.
  static Entity OutletOf(Entity item, int index = 0);

 private:
  void PointAtPixel(const Vector2& pixel);
  Entity WouldPick(const Vector2& point) const;

  RunningGame& game;
};

}  // namespace test
