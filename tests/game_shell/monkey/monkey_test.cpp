#include "game_shell/monkey/monkey.h"

#include <cstdlib>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "game_shell/monkey/referee.h"
#include "game_shell/scenes/custom_scene_manager.h"
#include "support/log_capture.h"

namespace test {
namespace {

int NumberFromEnvironment(const char* name, int otherwise) {
  const char* text = std::getenv(name);
  return text ? std::stoi(text) : otherwise;
}

int LevelCount() {
  const RunningGame game;
  return static_cast<int>(PelkoGame::SceneManagement::CustomSceneManager::LoadLevelList()->levels.size());
}

/// A game of its own, so that the level and the seed are all it takes to play it again. Returns the frames played.
int PlayLevel(int levelNo, int seed, int frames, Referee::Tally& tally) {
  LogCapture log;
  RunningGame game;
  game.OpenLevel(levelNo);
  Referee referee(game, tally);
  Monkey monkey(game, seed * 1000 + levelNo, [&](float frameTime) { referee.Check(frameTime); });
  try {
    monkey.Play(frames);
  } catch (const std::exception& fault) {
    log.errors.push_back(fmt::format("broken in frame {}: {}", monkey.FramesPlayed(), fault.what()));
  }
  EXPECT_THAT(log.errors, testing::IsEmpty()) << "level " << levelNo << ", seed " << seed;
  return monkey.FramesPlayed();
}

// For a long run set MONKEY_FRAMES, the frames in all; MONKEY_SEED is the seed of its first round of the levels.
TEST(MonkeyTest, BreaksNoRuleOnAnyLevel) {
  const int levelCount = LevelCount();
  const int longRun = NumberFromEnvironment("MONKEY_FRAMES", 0);
  const int framesPerLevel = longRun > 0 ? 4000 : 600;
  int seed = NumberFromEnvironment("MONKEY_SEED", 1);

  Referee::Tally tally;
  int frames = 0;
  do {
    for (int levelNo = 0; levelNo < levelCount; ++levelNo) frames += PlayLevel(levelNo, seed, framesPerLevel, tally);
    ++seed;
  } while (frames < longRun && !HasFailure());

  fmt::print("{} frames, {} with power; {} merges, {} reveals, {} pauses, {} wins\n", frames, tally.poweredFrames,
             tally.merges, tally.reveals, tally.pauses, tally.wins);
  EXPECT_GT(std::min({tally.poweredFrames, tally.merges, tally.reveals, tally.pauses}), 0) << "it got nowhere";
}

}  // namespace
}  // namespace test
