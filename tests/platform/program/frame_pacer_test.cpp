#include "platform/program/frame_pacer.h"

#include <gmock/gmock.h>

namespace platform {
namespace {

using namespace std::chrono_literals;

TEST(FramePacer, AFrameLastsFromTheOneBeforeAndTheTimeAwayIsNoFramesTime) {
  const FramePacer::Clock::time_point start{100s};
  FramePacer pacer(start);
  EXPECT_FLOAT_EQ(pacer.StartFrame(start + 40ms), 0.04f);
  // Late: the next frame is due at once, and the lost time is not made up for.
  EXPECT_EQ(pacer.NextDue(start + 50ms, 30), start + 50ms);
  EXPECT_FLOAT_EQ(pacer.StartFrame(start + 55ms), 0.015f);
  // Oversleeping does not add up: counted from when the frame was due.
  EXPECT_EQ(pacer.NextDue(start + 60ms, 20), start + 100ms);
  EXPECT_EQ(pacer.NextDue(start + 60ms, 0), start + 1100ms);

  pacer.Resume(start + 10s);
  EXPECT_FLOAT_EQ(pacer.StartFrame(start + 10s + 20ms), 0.02f);
  EXPECT_EQ(pacer.NextDue(start + 10s + 25ms, 25), start + 10s + 40ms);
}

}  // namespace
}  // namespace platform
