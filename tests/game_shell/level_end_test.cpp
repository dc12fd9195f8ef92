/*
 * Follows a level from its end event to the next level: what is saved and when, which state and
 * popup come up, and what the buttons do. Progress and chest money are banked at the event, while
 * the popup waits for the event's delay. The later tests let the pause menu, the chest and the
 * goal compete for the state in nearby frames. They measure the chest's moments first, then replay
 * the level with clicks and goals placed around them.
 */
#include <climits>

#include "game/chest/chest_system.h"
#include "game/goal/level_events.h"
#include "game_shell/screens/screen_comps.h"
#include "game_shell/shell_fixture.h"

namespace test {
namespace {

using namespace platform;
using namespace PelkoGame::UI;
using namespace testing;
using PelkoGame::LevelState;
using TheGame::LevelCompleteEvent;
using TheGame::LevelFailedEvent;
namespace PlayerData = PelkoGame::PlayerData;

using LevelEndTest = ShellFixture;

TEST_F(LevelEndTest, TheProgressIsSavedAtOnceAndThePopupComesAfterTheDelay) {
  StartLevel(2);
  // Three endings in one frame. The completion wins over the failure sent before it, and its half
  // second holds although a completion without delay follows.
  Manager().eventManager.SendEvent(LevelFailedEvent());
  Manager().eventManager.SendEvent(LevelCompleteEvent{.delay = 0.5f});
  Manager().eventManager.SendEvent(LevelCompleteEvent{.delay = 0});
  game.RunFrames();
  // Level 2 is done, so 3 is unlocked, while the state is still Game.
  EXPECT_EQ(Saved().GetInt("last_unlocked_level", 0), 3);
  EXPECT_EQ(game.State(), States::Game);

  game.RunFrames(14);
  EXPECT_EQ(game.State(), States::LevelCompleted);
  EXPECT_FALSE(Scene::FindFirst<ContinueButtonSerialized>());
  game.RunFrames(3);
  EXPECT_TRUE(Scene::FindFirst<ContinueButtonSerialized>());

  // Once the level has ended, further endings add neither a second popup nor another report.
  Win();
  Lose();
  EXPECT_THAT(Scene::FindAll<ContinueButtonSerialized>(), SizeIs(1));
  EXPECT_THAT(Reports(), ElementsAre("level_started 2", "level_completed 2"));
}

// A player may leave from the end screen, so the chest money is saved with the progress; Continue banks only what
// pickups still in flight bring after that.
TEST_F(LevelEndTest, TheChestIsBankedAtTheEventAndContinueBanksTheRestOnItsFirstClick) {
  PlayerData::SetCurrency(100);
  StartLevel(1);
  FillChest();
  Win();
  EXPECT_EQ(Saved().GetInt("currency", 0), 100 + chestPrice);
  EXPECT_EQ(game.Shared<LevelState>().nChestCurrency, 0);

  // Stands for pickups that land after the chest was banked.
  game.Shared<LevelState>().nChestCurrency = 5;
  // Clicks that follow the first must not bank the 5 again or start the next level twice.
  for (int click = 0; click < 3; ++click) {
    Scene::FindFirst<ContinueButtonSerialized>()->GetObject().Get<Button>()->Click();
    game.RunFrames();
  }
  FinishLoading();
  EXPECT_EQ(Saved().GetInt("currency", 0), 100 + chestPrice + 5);
  EXPECT_THAT(Reports(), ElementsAre("level_started 1", "level_completed 1", "level_started 2"));
}

TEST_F(LevelEndTest, FailingBanksTheChestUpToTheLargestNumberAndUnlocksNothing) {
  // Leaves room for one more coin; the saved sum has to stop at the largest int.
  PlayerData::SetCurrency(INT_MAX - 1);
  StartLevel(1);
  FillChest();
  Lose();
  EXPECT_EQ(Saved().GetInt("currency", 0), INT_MAX);
  EXPECT_EQ(CustomSceneManager::LastUnlockedLevel(), 1);

  PlayerData::SetCurrency(7);
  // Restarting banks late money too: 7 and 5 make 12.
  game.Shared<LevelState>().nChestCurrency = 5;
  TapThe<RestartButtonSerialized>();
  FinishLoading();
  EXPECT_EQ(Saved().GetInt("currency", 0), 12);
  EXPECT_EQ(CustomSceneManager::LastUnlockedLevel(), 1);
  EXPECT_THAT(Reports(), ElementsAre("level_started 1", "level_failed 1", "level_started 1"));
}

TEST_F(LevelEndTest, PlayGoesOnWhenNothingCanBeSaved) {
  StartLevel(1);
  // Only after the level has started, so that it is the saves at its end that fail.
  BreakTheDisk();
  FillChest();
  Win();
  TapThe<ContinueButtonSerialized>();
  FinishLoading();
  EXPECT_EQ(EntryOnScreen(), 2);
  // The money is kept in memory and carried into the next level even though it could not be
  // written.
  EXPECT_EQ(PlayerData::Currency(), chestPrice);
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("Saving the progress"), HasSubstr("Saving the money")));
}

TEST_F(LevelEndTest, ContinueWorksAgainAfterTheNextLevelFailedToLoad) {
  const std::string intact = game.folder.Read("assets/Level2.json");
  // Text that breaks off is not valid JSON, so the next level cannot load.
  game.WriteAsset("Level2.json", "{ cut short");
  StartLevel(1);
  Win();
  TapThe<ContinueButtonSerialized>();
  FinishLoading();
  EXPECT_THAT(log.TakeErrors(), SizeIs(1));

  game.WriteAsset("Level2.json", intact);
  // The end screen is still up after the failure, and its button must respond once more.
  TapThe<ContinueButtonSerialized>();
  FinishLoading();
  EXPECT_EQ(EntryOnScreen(), 2);
}

/// The pause menu, the chest and the goal each ask for a state, and the last request of a frame wins. These tests move
/// the pause click and the goal, frame by frame, across the two moments at which the chest asks.
class StateRaceTest : public ShellFixture {
 protected:
  // Frames are counted from 0, so this one never comes.
  static constexpr int never = -1;
  static constexpr int menuFrames = 6;
  static constexpr int margin = 3;

  /// The frames, counted from the filling of the chest, in which the level enters and leaves the state Chest.
  std::array<int, 2> ChestMoments() {
    StartLevel();
    FillChest();
    std::vector<int> moments;
    for (int frame = 0, previous = game.State(); frame < 120; ++frame) {
      game.RunFrames();
      // The exchange stores the new state while comparing the old one, so each change is noted
      // once, in the frame after which it first shows.
      if (std::exchange(previous, game.State()) != game.State()) moments.push_back(frame);
    }
    // Throws if the state changed fewer than two times within the 120 frames.
    return {moments.at(0), moments.at(1)};
  }

  void Play(int pauseFrame, int goalFrame) {
    StartLevel();
    FillChest();
    // Runs until the goal has been sent and the menu has had its frames. With a pause in frame 10
    // and no goal, these are frames 0 to 17.
    for (int frame = 0; frame <= std::max(pauseFrame + menuFrames + 1, goalFrame); ++frame) {
      // Not through the pointer, because a finger that is down holds the chest back.
      if (frame == pauseFrame) Scene::FindFirst<PauseButtonSerialized>()->GetObject().Get<Button>()->Click();
      // Comes after the click when both fall in the same frame.
      if (frame == goalFrame) Manager().eventManager.SendEvent(LevelCompleteEvent{.delay = 0.5f});
      game.RunFrames();
    }
  }
};

TEST_F(StateRaceTest, AnOpenMenuHoldsTheLevelAndCanAlwaysBeClosed) {
  for (const int moment : ChestMoments()) {
    int menusOpened = 0;
    // For a moment in frame 20 the click moves from frame 11 to 23. It starts that early because
    // the menu takes some frames to open, and its request could then meet the chest's.
    for (int pause = moment - menuFrames - margin; pause <= moment + margin; ++pause) {
      SCOPED_TRACE(fmt::format("the chest in frame {}, the pause click in {}", moment, pause));
      Play(pause, never);
      // A click may go unanswered, which is allowed here; the count below makes sure that the menu
      // did open for some of them.
      if (MenuIsOpen()) {
        ++menusOpened;
        EXPECT_EQ(game.State(), States::Paused);
        ToggleMenu();
      }
      EXPECT_FALSE(MenuIsOpen());
      // Time for an interrupted chest to finish its reveal and give the state back.
      game.RunFrames(90);
      EXPECT_EQ(game.State(), States::Game);
      EXPECT_FALSE(Scene::FindFirst<TheGame::Scripts::Chest::ChestBarSerialized>()) << "the reveal never ended";
    }
    EXPECT_GT(menusOpened, 0);
  }
}

TEST_F(StateRaceTest, AnEndedLevelStaysEndedAndContinueAlwaysWorks) {
  for (const int moment : ChestMoments()) {
    for (int pause = moment - menuFrames - margin; pause <= moment + margin; ++pause) {
      // Seven goal frames for each of 13 pause frames, around both moments: 182 games in all.
      for (int goal = moment - margin; goal <= moment + margin; ++goal) {
        SCOPED_TRACE(fmt::format("the chest in frame {}, the pause click in {}, the goal in {}", moment, pause, goal));
        Play(pause, goal);
        // Enough frames for the goal's half-second delay to run out, even when it was sent last.
        game.RunFrames(35);
        ASSERT_EQ(game.State(), States::LevelCompleted);
        ASSERT_FALSE(MenuIsOpen());
        TapThe<ContinueButtonSerialized>();
        FinishLoading();
        ASSERT_EQ(EntryOnScreen(), 2);
      }
    }
  }
}

}  // namespace
}  // namespace test
