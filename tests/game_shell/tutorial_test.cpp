#include "game_shell/player_data.h"
#include "platform/scene/scene.h"
#include "support/game/game_fixture.h"

namespace PelkoGame {
namespace {

using platform::Scene::Find;
using testing::Contains;

class TutorialTest : public test::GameFixture {
 protected:
  static bool HandShows() { return static_cast<bool>(Find("Finger")); }

  /// Waits for the hand to point at what the chest has brought, and does as it shows.
  void MergeAsShown(std::string_view newcomer, std::string_view old) {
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
  EXPECT_EQ(game.Shared<LevelState>().nTotalCurrency, 0);

  game.RunFrames(60);
  player.Plug(game.Find("Fan"), game.Find("source/Outlet1"));
  ASSERT_TRUE(game.RunUntil([&] { return game.State() == States::LevelCompleted; }, 20));
  EXPECT_THAT(log.infos, Contains("analytics: level_completed 1"));

  game.RunFrames(30);
  player.Click("Continue");
  EXPECT_GE(PlayerData::Currency(), 60);
  ASSERT_TRUE(game.RunUntil([&] { return !game.IsLoading(); }));
  EXPECT_THAT(log.infos, Contains("analytics: level_started 2"));
}

}  // namespace
}  // namespace PelkoGame
