#include "platform/core/log.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>

namespace platform::Log {
namespace {

Sink& CurrentSink() {
  static Sink sink;
  return sink;
}

}  // namespace

Sink SetSink(Sink sink) { return std::exchange(CurrentSink(), std::move(sink)); }

void Write(Level level, std::string_view message) {
  if (CurrentSink()) return CurrentSink()(level, message);

  static constexpr std::array prefixes{"info", "warning", "error"};
  std::string line = fmt::format("{}: {}", prefixes.at(static_cast<size_t>(level)), message);
  std::ranges::replace(line, '\n', ' ');
  line += '\n';
  std::fwrite(line.data(), 1, line.size(), stderr);
}

}  // namespace platform::Log
