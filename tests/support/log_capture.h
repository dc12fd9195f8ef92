/*
 * Redirects the log into three lists by level while it lives, then puts the former sink back, so
 * nested captures must end in reverse order.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/core/log.h"

namespace test {

/// Collects the log for as long as it lives.
class LogCapture {
 public:
  LogCapture()
      : previous(platform::Log::SetSink([this](platform::Log::Level level, std::string_view message) {
          using enum platform::Log::Level;
          (level == Error ? errors : level == Warning ? warnings : infos).emplace_back(message);
        })) {}
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;
  ~LogCapture() { platform::Log::SetSink(std::move(previous)); }

  std::vector<std::string> TakeErrors() { return std::exchange(errors, {}); }

  std::vector<std::string> infos;
  std::vector<std::string> warnings;
  std::vector<std::string> errors;

 private:
  // Set last, after the lists that the new sink fills. The sink holds `this`, hence no copies.
  platform::Log::Sink previous;
};

}  // namespace test
