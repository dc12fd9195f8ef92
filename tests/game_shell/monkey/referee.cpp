/*
 * Judges a running game after each frame and throws at the first broken rule. Check is the way in:
 * it tests numbers and plugs, brings the known state up to date, and looks at held things and
 * power only while the level is being played. Power is worked out a second time, from the cable
 * back to its source, and compared with the game's own result. Item count, state and win are
 * remembered between frames, so Check has to see every frame in order, while the tally gathers
 * what happened.
 */
#include "game_shell/monkey/referee.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "ecs_engine_integration/transform/entity_extensions.h"
#include "game/cable/cable_comp.h"
#include "game/chest/chest_system.h"
#include "game/goal/level_complete_detection_system.h"
#include "game/input/movable_comp.h"
#include "game/power/power_state.h"
#include "game_shell/player_data.h"
#include "platform/input/input.h"

namespace test {

using namespace TheGame::Vocabulary;
using namespace TheGame::Scripts;
using namespace TheGame::Scripts::Outlet;
using Cable::CableComp;
using PelkoGame::States;

namespace {

/// Far longer than the camera takes to glide to any free place.
constexpr float longestReveal = 15;

// The text names the rule that should hold, not the fault. The exception ends the monkey's play on
// that level, where it is logged with the frame's number.
void Require(bool holds, const char* rule) {
  if (!holds) throw std::logic_error(rule);
}

// One sum is enough: a NaN or an infinity in any part carries over, and opposite infinities add up
// to NaN.
bool IsFinite(const Vector3& point) { return std::isfinite(point.x + point.y + point.z); }

/// Follows a cable back to a source, the opposite way to the game. A chain of more than `cablesLeft` is a loop.
std::optional<float> TracePower(const RunningGame& game, Entity cable, std::size_t cablesLeft) {
  const Entity outlet = cable.GetComponent<CableComp>().outletEntity;
  // No value means no power, which is not the same as a power of 0. With two cables that feed each
  // other, cablesLeft runs 2, 1, 0 and the trace ends here.
  if (!outlet.IsAlive() || cablesLeft == 0) return {};

  for (const Entity item : game.EntitiesWith<SourceOutletComp>()) {
    const auto& source = item.GetComponent<SourceOutletComp>();
    if (std::ranges::count(source.outlets, outlet) > 0) return static_cast<float>(source.outputMagnitude);
  }
  // No source has this outlet, so it sits on an item that is fed by its own cable. That cable's
  // owner leads to the item.
  for (const Entity feed : game.EntitiesWith<CableComp>()) {
    const Entity item = feed.GetComponent<CableComp>().ownerEntity;
    if (!item.HasComponent<MultiOutletComp>()) continue;
    const auto& multi = item.GetComponent<MultiOutletComp>();
    if (std::ranges::count(multi.outlets, outlet) == 0) continue;

    const std::optional<float> fed = TracePower(game, feed, cablesLeft - 1);
    // An unpowered item passes nothing on; otherwise an addition of 3 would make power out of
    // none.
    if (!fed) return {};
    const auto number = static_cast<float>(multi.number);
    // The recursion returns from the source outwards, so 5 through "add 3" and then "times 2"
    // gives 8 and then 16.
    return multi.operationType == MultiOutletComp::OperationType::Addition ? *fed + number : *fed * number;
  }
  throw std::logic_error("every outlet belongs to an item");
}

}  // namespace

void Referee::Check(float frameTime) {
  Require(game.engine.FailedCallbacks() == 0, "no exception leaves a callback");
  // A new level starts afresh. With items at 0 its first frame cannot pass for a merge, and an
  // earlier win does not bind it.
  if (!level) {
    level = game.Controller();
    items = 0;
    won = false;
  }

  CheckNumbers();
  CheckPlugs();
  CheckState(frameTime);

  // Fewer items than in the frame before means a merge: 7 before and 6 now. Several merges in one
  // frame count as one.
  const std::size_t itemsBefore = std::exchange(items, game.EntitiesWith<MovableComp>().size());
  const bool merged = items < itemsBefore;
  tally.merges += merged;
  // Relies on CheckState having just refreshed the state.
  if (state != States::Game) return;
  CheckNothingIsLeftHeld();
  if (!merged) CheckPower();  // A merge comes after the frame's power pass.
}

void Referee::CheckNumbers() const {
  for (const Entity entity : game.EntitiesWith<TransformComp>()) {
    Require(IsFinite(entity.GetComponent<TransformComp>().transform->Position()), "positions are finite");
  }
  for (const Entity cable : game.EntitiesWith<CableComp>()) {
    Require(std::ranges::all_of(cable.GetComponent<CableComp>().particlePositions, IsFinite), "ropes are finite");
  }
  for (const Entity chest : game.EntitiesWith<Chest::ChestBarComp>()) {
    // The comparison is false for NaN too, so a fill that came from 0 / 0 breaks the rule as well.
    Require(chest.GetComponent<Chest::ChestBarComp>().bar->FillAmount() >= 0, "the chest's bar has a fill");
  }
  for (const Entity goal : game.EntitiesWith<LevelCompleteBarComp>()) {
    Require(goal.GetComponent<LevelCompleteBarComp>().bar->FillAmount() >= 0, "the goal's bar has a fill");
  }
  const auto& money = game.Shared<PelkoGame::LevelState>();
  Require(std::min({money.nTotalCurrency, money.nChestCurrency, PelkoGame::PlayerData::Currency()}) >= 0,
          "no counter is negative");
}

void Referee::CheckPlugs() const {
  for (const Entity entity : game.EntitiesWith<CableComp>()) {
    const auto& cable = entity.GetComponent<CableComp>();
    Require(cable.ownerEntity.IsAlive(), "a cable goes with its owner");
    if (!cable.outletEntity.IsAlive()) continue;
    // Two cables in one outlet are caught here, since the outlet can name only one of them.
    Require(cable.outletEntity.GetComponent<OutletComp>().pluggedCableEntity == entity, "a cable's outlet names it");
    Require(!cable.hasTargetPos, "a plugged cable is not dragged");
  }
  for (const Entity outlet : game.EntitiesWith<OutletComp>()) {
    const Entity cable = outlet.GetComponent<OutletComp>().pluggedCableEntity;
    // The same link from the other end: it catches an outlet that still names a cable which has
    // moved elsewhere. A cable that no longer exists counts as none.
    Require(!cable.IsAlive() || cable.GetComponent<CableComp>().outletEntity == outlet, "an outlet's cable names it");
  }
}

void Referee::CheckPower() const {
  const auto& pass = game.Shared<Power::PowerState>();
  const std::vector<Entity> cables = game.EntitiesWith<CableComp>();
  std::size_t powered = 0;
  for (const Entity cable : cables) {
    const std::optional<float> power = TracePower(game, cable, cables.size());
    // Compared without tolerance, so TracePower has to do the same float arithmetic in the same
    // order as the game.
    Require(pass.PowerOf(cable) == power, "a cable carries what its chain gives");
    powered += power.has_value();
  }
  // The loop asks only about living cables. An entry left by a destroyed one shows up in the
  // count, such as 4 entries for 3 powered cables.
  Require(pass.cablePowerLookup.size() == powered, "only cables that exist carry power");
  tally.poweredFrames += powered > 0;
}

void Referee::CheckNothingIsLeftHeld() const {
  int held = 0;
  for (const Entity item : game.EntitiesWith<MovableComp>()) {
    const auto& movable = item.GetComponent<MovableComp>();
    // Exactly one of the two is enabled: the collider while the item lies free, the outline while
    // it is held.
    Require(movable.boxCollider->Enabled() != movable.outline->Enabled(), "only a held item is outlined");
    held += !movable.boxCollider->Enabled();
  }
  for (const Entity cable : game.EntitiesWith<CableComp>()) held += cable.GetComponent<CableComp>().hasTargetPos;
  // Items and cables share one count, so holding one of each fails even while the pointer is down.
  Require(held <= (platform::Input::Get().PointerHeld() ? 1 : 0), "nothing is held but by the finger");
}

void Referee::CheckState(float frameTime) {
  // The exchange stores the new state and returns the old one, so the tallies below count entries
  // into a state, not frames spent in it.
  if (std::exchange(state, game.State()) != game.State()) {
    secondsInState = 0;
    tally.reveals += state == States::Chest;
    tally.pauses += state == States::Paused;
    tally.wins += state == States::LevelCompleted;
  }
  secondsInState += frameTime;
  won = won || state == States::LevelCompleted;
  // Once won is set, any other state fails until Check takes up a new level.
  Require(!won || state == States::LevelCompleted, "a level that is won stays won");
  Require(state != States::Chest || secondsInState < longestReveal, "a reveal ends");
}

}  // namespace test
