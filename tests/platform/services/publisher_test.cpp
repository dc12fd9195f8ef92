/*
 * Checks that the three level reports come out as info lines with the event's name and the level,
 * in the order of the calls.
 */
#include "platform/services/publisher.h"

#include <gmock/gmock.h>

#include "support/log_capture.h"

TEST(Publisher, LogsLevelReports) {
  test::LogCapture log;
  platform::Publisher::ReportLevelStarted(7);
  platform::Publisher::ReportLevelCompleted(7);
  platform::Publisher::ReportLevelFailed(8);
  EXPECT_THAT(log.infos, testing::ElementsAre("analytics: level_started 7", "analytics: level_completed 7",
                                              "analytics: level_failed 8"));
}
