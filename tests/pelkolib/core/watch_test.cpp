/*
 * Nested stretches must stop innermost first, log exactly what they return, and throw once none is
 * left open; a SamplerWatch must add up three timed sleeps and divide by their number for the
 * mean.
 */
#include "pelkolib/core/watch.h"

#include <cmath>
#include <thread>

#include <gmock/gmock.h>

#include "support/log_capture.h"

namespace {

using namespace PelkoLib::Utils;
using namespace std::chrono_literals;

// A sleep lasts at least as long as asked, so these lower bounds hold on any machine.

TEST(Watch, StopsTheInnermostStretchAndLogsWhatItReturns) {
  test::LogCapture log;
  Watch::StartWatch();
  std::this_thread::sleep_for(2ms);
  Watch::StartWatch();
  const std::int64_t inner = Watch::StopWatch("inner");
  const std::int64_t outer = Watch::StopWatch("outer");

  // The outer stretch contains the inner one plus a 2 ms sleep. An inner result of zero or less
  // counts ticks, as the log line below expects, so it is taken as 0 ms here.
  EXPECT_GE(outer, std::max<std::int64_t>(inner, 0) + 2);
  EXPECT_THAT(log.infos, testing::ElementsAre(
                             fmt::format("inner: completed in {} {}", std::abs(inner), inner > 0 ? "ms" : "ticks"),
                             fmt::format("outer: completed in {} ms", outer)));
  EXPECT_THROW(Watch::StopWatch("none"), std::logic_error);
}

TEST(SamplerWatch, AddsUpItsMeasurements) {
  SamplerWatch watch;
  EXPECT_THROW(watch.Stop(), std::logic_error);
  EXPECT_TRUE(std::isnan(watch.MeanTicks()));
  for (int i = 0; i < 3; ++i) {
    watch.Start();
    std::this_thread::sleep_for(1ms);
    watch.Stop();
  }
  EXPECT_EQ(watch.nSamples, 3);
  EXPECT_GE(watch.ticks, platform::Stopwatch::Clock::duration(3ms).count());
  EXPECT_EQ(watch.MeanTicks(), static_cast<double>(watch.ticks) / 3);
}

}  // namespace
