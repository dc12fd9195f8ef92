#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/core/stopwatch.h"

// For timing code by hand. A tick is one unit of platform::Stopwatch::Clock.
namespace PelkoLib::Utils {

/// The process's stack of stopwatches: starts and stops pair like brackets.
class Watch {
 public:
  Watch() = delete;

  static void StartWatch();

  /// Logs the innermost stretch and returns it: in milliseconds or, when shorter than one, in ticks and negated.
  /// Throws when none is running.
  static std::int64_t StopWatch(std::string_view tag);
};

/// Adds up repeated measurements.
class SamplerWatch {
 public:
  void Start() { watch.emplace().Start(); }
  /// Throws before the first Start.
  void Stop();

  /// Not a number before the first Stop.
  double MeanTicks() const { return static_cast<double>(ticks) / static_cast<double>(nSamples); }

  std::int64_t ticks = 0;
  std::int64_t nSamples = 0;

 private:
  std::optional<platform::Stopwatch> watch;
};

}  // namespace PelkoLib::Utils
