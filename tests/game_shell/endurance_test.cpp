/*
 * Looks for slow growth that short tests miss: memory allocated in quiet frames, and objects or
 * memory left over from level changes. One test counts allocations frame by frame in the busiest
 * level. The other plays the levels lap after lap and compares each lap's live objects with those
 * of the first, which serves as the warm-up and the baseline.
 */
#include <fstream>
#include <map>

#include <unistd.h>

#include "game/level/level_state.h"
#include "platform/input/device.h"
#include "platform/physics/physics.h"
#include "support/allocations.h"
#include "support/game/busiest_level.h"
#include "support/game/game_fixture.h"
#include "support/game/solutions.h"
#include "support/sanitizers.h"
#include "support/test_display.h"

namespace test {
namespace {

using namespace platform;
using PelkoGame::LevelState;

using EnduranceTest = GameFixture;

// Reads the first two fields of Linux's statm, total and resident size; both are in pages, hence
// the multiplication.
long ResidentBytes() {
  long pages = 0;
  long residentPages = 0;
  std::ifstream("/proc/self/statm") >> pages >> residentPages;
  return residentPages * sysconf(_SC_PAGESIZE);
}

/// Uploads all that a full picture would, in a fraction of the time.
void DrawThumbnail(Display& display) {
  Device& device = Device::Get();
  // The exchange shrinks the screen and keeps the old size, which is put back below for the levels
  // that follow.
  const int width = std::exchange(device.screenWidth, 54);
  const int height = std::exchange(device.screenHeight, 96);
  display.Draw();
  display.ReadPixels();
  device.screenWidth = width;
  device.screenHeight = height;
}

TEST_F(EnduranceTest, OnceWarmAFrameThatSpawnsNothingAllocatesNothing) {
  RunBusiestLevel(game);
  const LevelState& state = game.Shared<LevelState>();

  int payingFrames = 0;
  int quietFrames = 0;
  for (int frame = 0; frame < 300; ++frame) {
    const int before = state.nTotalCurrency;
    const std::size_t allocations = CountAllocations([&] { game.RunFrames(); });
    if (state.nTotalCurrency != before) {  // Each payout spawns a label.
      ++payingFrames;
    } else {
      ++quietFrames;
      ASSERT_EQ(allocations, 0u) << "in frame " << frame;
    }
  }
  // Without enough frames of both kinds, the check above could pass having tested next to nothing.
  EXPECT_GT(payingFrames, 10);
  EXPECT_GT(quietFrames, 10);
}

TEST_F(EnduranceTest, ThreeHundredLevelChangesLeaveNothingBehind) {
  if (sanitized) GTEST_SKIP() << "the sanitizers keep freed memory";
  constexpr int levelsInALap = 30;  // All the designed ones, and some replays.
  TestDisplay display;

  // Each level is left in the middle of its play, with labels, sparks and tweens about.
  const auto runLap = [&] {
    for (int levelNo = 1; levelNo <= levelsInALap; ++levelNo) {
      game.OpenLevel(levelNo);
      game.RunFrames(30);
      // Entries past the last designed level have no solution to play.
      if (levelNo <= lastLevel) Play(game, SolutionOf(levelNo));
      DrawThumbnail(display);
    }
    // Collected messages would otherwise grow with every lap and count as lost memory.
    log.infos.clear();
    return std::map<std::string, std::size_t>{{"scene", Object::LiveCount()},
                                              {"physics", Physics::ObjectCount() + Physics2D::ObjectCount()},
                                              {"GL", display.LiveGlObjects()}};
  };

  const auto objects = runLap();
  const long memory = ResidentBytes();
  // Nine more laps of 30 levels make 300 changes with the first.
  for (int lap = 2; lap <= 10; ++lap) ASSERT_EQ(runLap(), objects) << "after lap " << lap;
  // Allows growth by a twentieth, so 200 MB may become 210 MB.
  EXPECT_LE(ResidentBytes(), memory + memory / 20);

  RecordProperty("bytesAfter30", std::to_string(memory));
  RecordProperty("bytesAfter300", std::to_string(ResidentBytes()));
  RecordProperty("objects", testing::PrintToString(objects));
}

}  // namespace
}  // namespace test
