/*
 * Times code in two ways: Watch pushes and pops stopwatches on one list for the whole process,
 * while a SamplerWatch owns a single stopwatch and sums its runs.
 */
#include "pelkolib/core/watch.h"

#include <stdexcept>
#include <vector>

#include "platform/core/log.h"

namespace PelkoLib::Utils {
namespace {

// Has no lock, so calls must not overlap between threads.
std::vector<platform::Stopwatch> stopwatches;

}  // namespace

void Watch::StartWatch() { stopwatches.emplace_back().Start(); }

std::int64_t Watch::StopWatch(std::string_view tag) {
  if (stopwatches.empty()) throw std::logic_error(fmt::format("{}: StopWatch without a StartWatch", tag));
  platform::Stopwatch watch = stopwatches.back();
  // Stopped before the pop and the logging, so neither adds to the time.
  watch.Stop();
  stopwatches.pop_back();

  if (const std::int64_t milliseconds = watch.ElapsedMilliseconds(); milliseconds != 0) {
    platform::Log::Info("{}: completed in {} ms", tag, milliseconds);
    return milliseconds;
  }
  const std::int64_t ticks = watch.Elapsed().count();
  platform::Log::Info("{}: completed in {} ticks", tag, ticks);
  // The sign tells the units apart: 5 is 5 ms, -300 is 300 ticks.
  return -ticks;
}

void SamplerWatch::Stop() {
  if (!watch) throw std::logic_error("SamplerWatch: Stop without a Start");
  watch->Stop();
  ticks += watch->Elapsed().count();
  ++nSamples;
}

}  // namespace PelkoLib::Utils
