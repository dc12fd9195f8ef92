/*
 * Plays levels through the pointer from short scripts of moves. Play cuts a script at ';' and
 * gives each piece to MakeMove, which reads it word by word, waits until the named object is there
 * and the level is in its Game state, and then acts through a Player of its own. SolutionOf looks
 * up the script of a level, with level 1 at index 0. The order of moves within a script matters,
 * since a later move may name what an earlier one or the chest has brought.
 */
#include "support/game/solutions.h"

#include <array>
#include <iterator>
#include <sstream>
#include <stdexcept>

#include "game/power/outlet_comps.h"
#include "game_shell/text_parsing.h"
#include "platform/scene/scene.h"
#include "support/game/player.h"

namespace test {
namespace {

// clang-format off
constexpr std::array<std::string_view, lastLevel> solutions{
    /*  1 */ "plug lamp source; await Source1; merge Source1 source; await Lamp; merge Lamp lamp; plug Fan source",
    /*  2 */ "plug fan strong",
    /*  3 */ "plug fan source; move radio 2.7 3.1; plug radio source/2",
    /*  4 */ "plug plus source; plug fan plus",
    /*  5 */ "plug times source; plug radio times",
    /*  6 */ "plug plus source; plug times plus; plug radio times",
    /*  7 */ "plug plus source; plug radio plus; plug toaster plus/2",
    /*  8 */ "merge otherOne one; merge two one; merge four one; plug radio one",
    /*  9 */ "move lead 0.1 1.9; plug lead source; plug television lead",
    /* 10 */ "move times 0.2 2.6; plug times strong; move toaster 3.1 0.2; plug toaster times/2; "
             "move radio -2.5 1.7; plug radio times",
    /* 11 */ "plug first source; plug second first; plug left first/2; plug middle second; plug right second/2",
    /* 12 */ "merge twin source; plug times source; plug television times",
    /* 13 */ "plug plus source; plug toaster plus; await Multiplier1; plug Multiplier1 plus; plug toaster Multiplier1",
    /* 14 */ "move toaster 3.4 0.6; pan 5 0; plug times strong; plug toaster times",
    /* 15 */ "plug radio source; plug double source/2; plug triple double; plug toaster triple",
    /* 16 */ "plug times source; plug radio times; plug toaster times/2; await Radio; merge Radio radio; "
             "merge toaster Toaster; plug Television times; await Source1; merge Source1 source",
    /* 17 */ "plug plus source; plug times plus; plug radio times/2; plug fan times; plug toaster times/3",
    /* 18 */ "plug times source; plug plus times; plug left plus; plug middle plus/2; plug right plus/3",
    /* 19 */ "plug times strong; plug television times; plug toaster times/3; plug radio times/2",
    /* 20 */ "move fork 0.9 2.9; plug fork source; plug television fork; move lead 1.4 -1; plug lead fork/2; "
             "plug computer lead",
    /* 21 */ "plug times source; merge twin lamp; merge Fan fan; merge Radio radio; plug Toaster times",
    /* 22 */ "plug plus source; plug times plus; pan 0 -6; move last 0.9 -6.2; plug last times; pan 0 -6; "
             "plug computer last",
    /* 23 */ "plug radio source; await Adder1; plug Adder1 source; plug computer Adder1",
    /* 24 */ "merge twin source; plug plus source; plug times plus; merge other toaster; "
             "merge Television television; plug Computer times; plug radio times/2",
};
// clang-format on

void MakeMove(RunningGame& game, const std::string& move) {
  Player player(game);
  std::istringstream words(move);
  // Making the iterator reads the next word, so each call moves on by one and skips the blanks
  // around it.
  const auto word = [&] { return *std::istream_iterator<std::string>(words); };
  // The braces fix the order of the two reads: x comes first. As arguments in parentheses they
  // could be read the other way round.
  const auto point = [&] { return platform::Vector2{std::stof(word()), std::stof(word())}; };
  const auto require = [&](bool worked) {
    if (!worked) throw std::runtime_error("the move had no effect: " + move);
  };

  const std::string verb = word();
  // A pan names no object, so it must leave before the next word is taken for a name.
  if (verb == "pan") return player.Pan(point());

  const std::string name = word();
  const auto arrived = [&] { return platform::Scene::Find(name) && game.State() == PelkoGame::States::Game; };
  // Other moves wait too, for up to 3 seconds, because a merge or a popup may still be settling.
  // What the chest brings gets 60.
  if (!game.RunUntil(arrived, verb == "await" ? 60 : 3)) throw std::runtime_error("there is no " + name);

  if (verb == "plug") {
    // The added "/1" supplies the default outlet: "source" becomes "source/1" and gives index 0,
    // while "source/2" becomes "source/2/1" and gives index 1, its last part being ignored.
    const std::vector<std::string> target = PelkoGame::Split(word() + "/1", '/');
    const Player::Entity outlet = Player::OutletOf(game.Find(target[0]), std::stoi(target[1]) - 1);
    player.Plug(game.Find(name), outlet);
  } else if (verb == "merge") {
    const Player::Entity item = game.Find(name);
    const Player::Entity partner = game.Find(word());
    player.Merge(item, partner);
    // A merge uses up at least one of the two, so if both are still alive nothing has happened.
    require(!item.IsAlive() || !partner.IsAlive());
  } else if (verb == "move") {
    player.Drag(game.Find(name), point());
  } else if (verb != "await") {
    // An await has nothing left to do here, as the wait above was the whole move.
    throw std::invalid_argument("cannot read the move " + move);
  }
}

}  // namespace

void Play(RunningGame& game, std::string_view moves) {
  for (const std::string& move : PelkoGame::Split(moves, ';')) {
    MakeMove(game, move);
    game.RunFrames(15);  // A player's glance at the result, in which swinging plugs calm down.
  }
}

// The bounds check makes a level of 0 or 25 throw std::out_of_range.
std::string_view SolutionOf(int levelNo) { return solutions.at(levelNo - 1); }

}  // namespace test
