/*
 * Follows the tutorial's pointing hand: its movement, what it points at, when it hides, and how
 * the lessons advance. The fixture supplies a hand, a source with one outlet and a lamp, plus
 * settings that switch the tutorial on. The tests then plug, grab and merge, and compare the
 * hand's start and end with the items on the board. The last two cover levels where the hand must
 * stay out of the way.
 */
#include "game/tutorial/tutorial_system.h"
#include "game_shell/puzzle/puzzle_fixture.h"

namespace test {
namespace {

using namespace testing;
using namespace TheGame::Scripts::Tutorial;

class TutorialHandTest : public PuzzleFixture {
 protected:
  DragTutorialFingerComp& Hand() { return The<DragTutorialFingerComp>(); }
  bool Shows() { return Hand().finger->Active(); }

  void ExpectLesson(std::string_view from, std::string_view to) {
    // A failed ASSERT leaves only this helper; the test that called it goes on.
    ASSERT_TRUE(game.RunUntil([&] { return Shows() && game.State() == States::Game; }, 30));
    EXPECT_THAT(Vector2(Hand().startPos), Near(PositionOf(from)));
    EXPECT_THAT(Vector2(Hand().endPos), Near(PositionOf(to)));
  }

  const Piece hand{"Parts/TutorialHand", "hand"};
  const Piece source = Source("source", {0, 5}, 3, 1);
  const Piece lamp = Lamp("lamp", {-2, 3}, 4);
  const std::string_view tutorial = R"({"tutorial": true, "prices": [10, 9999]})";
};

TEST_F(TutorialHandTest, DragsPressedAndReturnsLiftedOnAnArcBelow) {
  Open({hand, source, lamp}, tutorial);
  Money().nTotalCurrency = 10;  // The script then waits, and leaves the hand alone.
  game.RunFrames();

  for (const float side : {1.0f, -1.0f}) {
    // Started by hand between known points, in both directions, so that the path can be checked at
    // exact times.
    game.Controller().manager->GetSystem<TutorialSystem>()->SetupTutorialFinger({0, 0, 0}, {4 * side, 0, 0});
    const auto expectAfter = [&](int quarterSeconds, Vector2 place, float scale) {
      for (int i = 0; i < quarterSeconds; ++i) game.engine.RunFrame(0.25f);
      // Only x is mirrored, so the way back must dip below the line in both directions.
      EXPECT_THAT(TransformOf("hand").Position(), Near(Vector3(place.x * side, place.y, -0.5f)));
      EXPECT_EQ(Hand().finger->GetTransform().LocalScale(), Vector3(scale));
    };
    // Six quarter seconds reach the middle, so a drag takes 3 s. The return takes 1 s, and after
    // it the hand is pressed again, at a scale of 0.9.
    expectAfter(6, {2, 0}, 0.9f);
    expectAfter(6, {4, 0}, 1);
    expectAfter(2, {1.1875f, -0.5625f}, 1);
    expectAfter(2, {0, 0}, 0.9f);
  }
}

TEST_F(TutorialHandTest, PointsFromPlugToOutletWheneverNoPowerFlows) {
  Open({hand, source, lamp}, tutorial);
  game.RunFrames(10);
  EXPECT_TRUE(Shows());
  // The last particle of a cable is its plug.
  EXPECT_EQ(Hand().startPos, CableOf("lamp").particlePositions.back());
  EXPECT_THAT(Vector2(Hand().endPos), Near(PositionOf("source/Outlet1")));

  Plug("lamp", "source");
  EXPECT_FALSE(Shows());
  player.GrabPlug(Find("lamp"));
  EXPECT_TRUE(Shows());
  // The hand begins its movement afresh and does not resume where it was hidden.
  EXPECT_EQ(Hand().timer.TimePassed(), 0);
}

TEST_F(TutorialHandTest, PointsFromEachNewcomerToItsTwinAndThenSetsTheRealGoal) {
  game.WriteAsset("Twin.json", Source("twin", {}, 3, 1).ToJson());
  Open({hand, source, lamp, ChestBar()},
       R"({"tutorial": true, "prices": [10, 9999], "items": [{"prefab": "@Twin"}, {"prefab": "@Pieces/Lamp"}]})");
  const std::string twin = game.Settings().items[0]->prefab->name;
  // A power of 3 fills the lamp's 6 units in two seconds, so the third payment of 4 passes the
  // first price of 10.
  Plug("lamp", "source");

  ExpectLesson(twin + "/Outlet1", "source/Outlet1");
  EXPECT_THAT(game.Settings().prices, ElementsAre(10, 9999));
  player.Merge(Find(twin), Find("source"));
  EXPECT_FALSE(Shows());
  // The second price of 9999 stands until the first merge, which replaces it.
  EXPECT_THAT(game.Settings().prices, ElementsAre(10, 30));

  // The names differ only in case: "Lamp" is the newcomer, named after its template, and "lamp"
  // was there from the start.
  ExpectLesson("Lamp", "lamp");
  player.Merge(Find("Lamp"), Find("lamp"));
  EXPECT_FALSE(Shows());
  EXPECT_EQ(game.Settings().nMoneyNeeded, 60);
  // Both counters start again from nothing, so money earned during the lessons does not count
  // towards the goal of 60.
  EXPECT_EQ(Money().nTotalCurrency, 0);
  EXPECT_EQ(Money().nChestCurrency, 0);
}

TEST_F(TutorialHandTest, StaysAwayFromOtherLevels) {
  Open({hand, source, lamp});
  game.RunFrames(10);
  EXPECT_FALSE(Shows());
  EXPECT_EQ(TransformOf("hand").Position(), Vector3(0));
}

TEST_F(TutorialHandTest, WithoutItsDataItSaysSoOnceAndTheLevelStaysPlayable) {
  const auto expectSwitchedOff = [&](const std::vector<Piece>& pieces, std::string_view settings, const char* reason) {
    SCOPED_TRACE(reason);
    Open(pieces, settings);
    Plug("lamp", "source");
    // Power still reaches the lamp, also in the second case, where only the device's reference to
    // its cable is cleared.
    EXPECT_EQ(PowerOf("lamp"), 3);
    EXPECT_THAT(log.TakeErrors(), ElementsAre(AllOf(HasSubstr("tutorial"), HasSubstr(reason))));
  };
  expectSwitchedOff({hand, source, lamp}, R"({"tutorial": true, "prices": [10]})", "fewer than two prices");
  expectSwitchedOff({hand, source, lamp.With(":DeviceSerialized.cableEntity", "null")}, tutorial, "no cable");
  expectSwitchedOff({hand.With(":DragTutorialFingerSerialized.component.finger", "null"), source, lamp}, tutorial,
                    "no finger");
}

}  // namespace
}  // namespace test
