/*
 * Plays the tutorial level by following the hand: plug in the lamp, then merge the two items the
 * chest brings, one after the other. The first test goes on through the win to the start of level
 * 2. The second repeats the steps over several screen shapes, pans and inaccurate drops, while a
 * hook run after the frames notes what the hand points at and which of it is out of view. Each
 * merge must wait until the hand shows and the game is back in its playing state.
 */
#include <set>

#include <fmt/ranges.h>

#include "game/tutorial/tutorial_system.h"
#include "game_shell/player_data.h"
#include "platform/input/device.h"
#include "platform/physics/colliders.h"
#include "platform/scene/scene.h"
#include "support/game/game_fixture.h"

namespace PelkoGame {
namespace {

using platform::Scene::Find;
using testing::Contains;

class TutorialTest : public test::GameFixture {
 protected:
  static bool HandShows() { return static_cast<bool>(Find("Finger")); }
  // Call this only while the hand shows; without such an entity there is no element 0.
  const TheGame::Scripts::Tutorial::DragTutorialFingerComp& Hand() const {
    return game.EntitiesWith<TheGame::Scripts::Tutorial::DragTutorialFingerComp>()
        .at(0)
        .GetComponent<TheGame::Scripts::Tutorial::DragTutorialFingerComp>();
  }

  /// Waits for the hand to point at what the chest has brought, and does as it shows.
  void MergeAsShown(std::string_view newcomer, std::string_view old) {
    // The hand alone is not enough, as the drag also needs the playing state. If the wait fails,
    // only this helper returns.
    ASSERT_TRUE(game.RunUntil([&] { return HandShows() && game.State() == States::Game; }, 20));
    player.Merge(game.Find(newcomer), game.Find(old));
    EXPECT_FALSE(HandShows());
  }
};

TEST_F(TutorialTest, FollowingTheHandWinsIt) {
  game.Boot();
  EXPECT_TRUE(HandShows());
  player.Plug(game.Find("lamp"), game.Find("source/Outlet1"));
  EXPECT_FALSE(HandShows());

  MergeAsShown("Source1", "source");
  MergeAsShown("Lamp", "lamp");
  EXPECT_EQ(game.Settings().nMoneyNeeded, 60);
  // Nothing has been counted yet, so the 60 needed is still to be earned when the tutorial ends.
  EXPECT_EQ(game.Shared<LevelState>().nTotalCurrency, 0);

  game.RunFrames(60);
  player.Plug(game.Find("Fan"), game.Find("source/Outlet1"));
  ASSERT_TRUE(game.RunUntil([&] { return game.State() == States::LevelCompleted; }, 20));
  EXPECT_THAT(log.infos, Contains("analytics: level_completed 1"));

  game.RunFrames(30);
  player.Click("Continue");
  // A lower bound, since the level may bring in more than it needs.
  EXPECT_GE(PlayerData::Currency(), 60);
  ASSERT_TRUE(game.RunUntil([&] { return !game.IsLoading(); }));
  EXPECT_THAT(log.infos, Contains("analytics: level_started 2"));
}

// The chest lands its item where the view has room and glides the camera there, which can take what the hand points
// at off the screen. A player drops a little off the hand's spot, and may have moved the board a little first.
TEST_F(TutorialTest, WhatTheHandPointsAtIsWholeInViewForAPlayerWhoFollowsIt) {
  using platform::Vector2;
  // Portrait and landscape, five pans and two drop offsets make 2 * 5 * 2 = 20 runs, each on a
  // freshly opened level.
  for (const auto& [width, height] : {std::pair(540, 960), {960, 540}}) {
    for (const Vector2& pan : {Vector2(), Vector2(1, 0), Vector2(-1, 0), Vector2(0, 1), Vector2(0, -1)}) {
      for (const Vector2& off : {Vector2(0.3f, -0.3f), Vector2(-0.3f, 0.3f)}) {
        SCOPED_TRACE(
            fmt::format("{}x{}, panned by {} {}, drops off by {} {}", width, height, pan.x, pan.y, off.x, off.y));
        // The size must be in place before the level opens, so that the level is laid out for it.
        platform::Device::Get().screenWidth = width;
        platform::Device::Get().screenHeight = height;
        game.OpenLevel(1);
        std::set<std::string> pointedAt;
        std::set<std::string> hidden;
        game.afterFrame = [&] {
          if (!HandShows()) return;
          const auto& hand = Hand();
          for (const Vector2& point : {Vector2(hand.startPos), Vector2(hand.endPos)}) {
            // A plug lies in no box, so the spot itself is looked at too.
            if (!test::Player::SeesWhole({point - Vector2(0.3f), Vector2(0.6f)})) hidden.insert("a spot of the hand");
            for (const Ref<platform::BoxCollider> box : platform::Scene::FindAll<platform::BoxCollider>()) {
              const platform::Bounds bounds = box->WorldBounds();
              const platform::Rect area{bounds.Min(), Vector2(bounds.Max() - bounds.Min())};
              // Depth is dropped, so a box counts when the spot lies within its outline on the
              // board. Boxes that are not running are passed over.
              if (!box->Running() || !area.Contains(point)) continue;
              pointedAt.insert(box->GetObject().name);
              if (!test::Player::SeesWhole(area)) hidden.insert(box->GetObject().name);
            }
          }
        };
        player.Pan(pan);
        player.GrabPlug(game.Find("lamp"));
        // The plug lands only half the offset away, 0.15 on each axis, while the merges below use
        // the full 0.3.
        player.CarryTo(test::Player::PositionOf(game.Find("source/Outlet1")) + off / 2.0f);
        player.Release();
        for (const auto& [newcomer, old] : {std::pair("Source1", "source"), {"Lamp", "lamp"}}) {
          ASSERT_TRUE(game.RunUntil([&] { return HandShows() && game.State() == States::Game; }, 20));
          player.Drag(game.Find(newcomer), test::Player::PositionOf(game.Find(old)) + off);
          game.RunFrames(8);
        }
        // The hook holds references to the two sets and must be gone before they are.
        game.afterFrame = {};
        EXPECT_EQ(game.Settings().nMoneyNeeded, 60) << "the tutorial has ended";
        // Without this, an empty set of hidden things could also mean that the hook never saw the
        // hand point at anything.
        EXPECT_THAT(pointedAt, testing::IsSupersetOf({"source", "lamp", "Source1", "Lamp"}));
        EXPECT_THAT(hidden, testing::IsEmpty());
      }
    }
  }
}

}  // namespace
}  // namespace PelkoGame
