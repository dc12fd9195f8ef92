#pragma once

#include <functional>
#include <string_view>
#include <utility>

#include <fmt/core.h>

/// One line per message on standard error: "info: ...", "warning: ...", "error: ...".
namespace platform::Log {

enum class Level { Info, Warning, Error };

using Sink = std::function<void(Level, std::string_view)>;

/// Diverts the log, and returns the sink that it replaces. An empty sink stands for standard error.
Sink SetSink(Sink sink);

void Write(Level level, std::string_view message);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace platform::Log
