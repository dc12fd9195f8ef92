#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/cable/cable_comp.h"
#include "game/power/outlet_comps.h"
#include "game/power/power_state.h"
#include "support/game/game_fixture.h"
#include "support/matchers.h"

namespace test {

using namespace TheGame::Vocabulary;
using PelkoGame::States;

/// One of the game's templates, placed on a board.
struct Piece {
  /// An override, as in a scene file's "set"; `value` is JSON.
  Piece With(std::string_view path, std::string_view value) const;
  Piece WithCable(int particles) const;
  std::string ToJson() const;

  std::string templatePath;
  std::string name;
  Vector2 position = {};
  std::map<std::string, std::string> overrides = {};
};

// The numbers are always given here, so that rebalancing the game moves no test.
Piece Source(std::string name, Vector2 position, int magnitude, int outlets = 2);
Piece Multiplier(std::string name, Vector2 position, int factor, int outlets = 2);
Piece Adder(std::string name, Vector2 position, int amount, int outlets = 2);
Piece Lamp(std::string name, Vector2 position, int income = 1, float energy = 6);
Piece ChestBar();

/// Boards made to order and played through the real level controller. Items go by their names.
class PuzzleFixture : public GameFixture {
 protected:
  using CableComp = TheGame::Scripts::Cable::CableComp;

  /// `settings` are LevelSettings' fields as JSON; the goal is out of reach unless they name one.
  void Open(const std::vector<Piece>& pieces, std::string_view settings = "{}");

  /// Fails the test, with the plug, the outlet and their distance, unless the plug goes in.
  void Plug(std::string_view item, std::string_view into, int outlet = 0);
  /// Opens the pause menu, and returns while the level still runs under it.
  void BeginPause() { player.Click("Pause"); }
  bool ComesTo(int state) {
    return game.RunUntil([&] { return game.State() == state; });
  }

  static Entity Find(std::string_view path) { return RunningGame::Find(path); }
  static Transform& TransformOf(std::string_view path);
  static Vector2 PositionOf(std::string_view path) { return Player::PositionOf(Find(path)); }
  static Vector2 CameraPosition();
  static CableComp& CableOf(std::string_view item) { return Player::CableOf(Find(item)).GetComponent<CableComp>(); }
  static bool IsPlugged(std::string_view item) { return CableOf(item).outletEntity.IsAlive(); }
  static std::string PanelOf(std::string_view item);

  std::optional<float> PowerOf(std::string_view item) const;
  PelkoGame::LevelState& Money() const { return game.Shared<PelkoGame::LevelState>(); }

  /// The only one of its kind in the level.
  template <class Comp>
  Comp& The() const {
    const std::vector<Entity> all = game.EntitiesWith<Comp>();
    if (all.size() != 1) throw std::runtime_error("there is not exactly one");
    return all.front().GetComponent<Comp>();
  }
};

}  // namespace test
