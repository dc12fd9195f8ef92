/*
 * Tests how the goal bar fills from the total currency and when the level completes. The fixture
 * gathers the delay of each completion event after every frame, so an event sent twice would show
 * as two entries.
 */
#include "game/goal/level_complete_detection_system.h"
#include "game/goal/level_events.h"
#include "game_shell/puzzle/puzzle_fixture.h"

namespace test {
namespace {

using TheGame::LevelCompleteEvent;

class GoalTest : public PuzzleFixture {
 protected:
  GoalTest() {
    game.afterFrame = [this] {
      for (const auto& event : game.Controller().manager->eventManager.ListenEvent<LevelCompleteEvent>()) {
        delaysSent.push_back(event.delay);
      }
    };
  }

  float Fill() { return The<TheGame::Scripts::LevelCompleteBarComp>().bar->FillAmount(); }

  std::vector<float> delaysSent;
};

TEST_F(GoalTest, ANearlyFullBarIsNotEnough) {
  Open({}, R"({"nMoneyNeeded": 100})");
  Money().nTotalCurrency = 96;
  // Long enough for the bar to catch up, so it stands at 0.96 because of the money.
  game.RunFrames(90);
  EXPECT_FLOAT_EQ(Fill(), 0.96f);
  EXPECT_EQ(game.State(), States::Game);

  Money().nTotalCurrency = 100;
  game.RunFrames(3);
  EXPECT_EQ(game.State(), States::LevelCompleted);
}

TEST_F(GoalTest, TheLevelCompletesOnceWhenTheBarHasCaughtUp) {
  for (const char* settings : {R"({"nMoneyNeeded": 100})", R"({"nMoneyNeeded": 0})"}) {
    SCOPED_TRACE(settings);
    Open({}, settings);
    game.RunFrames(40);
    // With no money, even a goal of 0 leaves the bar empty.
    EXPECT_EQ(Fill(), 0);

    Money().nTotalCurrency = 500;
    game.RunFrames(28);
    // The bar rises by 1/30 a frame, however far the money exceeds the goal.
    EXPECT_NEAR(Fill(), 28 / 30.0f, 1e-4f);
    game.RunFrames();
    EXPECT_EQ(Fill(), 1);
    game.RunFrames(30);
    // Emptying the list readies it for the next settings.
    EXPECT_EQ(std::exchange(delaysSent, {}), std::vector{0.5f});
  }
}

}  // namespace
}  // namespace test
