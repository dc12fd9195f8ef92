#pragma once

#include <gmock/gmock.h>

#include "support/game/player.h"
#include "support/log_capture.h"

namespace test {

/// An error in the log fails the test, unless the test takes it with `log.TakeErrors()`.
class GameFixture : public testing::Test {
 protected:
  void TearDown() override { EXPECT_THAT(log.errors, testing::IsEmpty()); }

  LogCapture log;
  RunningGame game;
  Player player{game};
};

}  // namespace test
