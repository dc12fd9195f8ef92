#pragma once

#include <cstddef>
#include <functional>
#include <string_view>
#include <utility>

#include <fmt/core.h>

/// One line per message on standard error: "info: ...", "warning: ...", "error: ...". Logging throws nothing: a line
/// that cannot be made or written, for want of memory say, is dropped, so that a failure to log stops no work.
namespace platform::Log {

enum class Level { Info, Warning, Error };

using Sink = std::function<void(Level, std::string_view)>;

/// Diverts the log, and returns the sink that it replaces. An empty sink stands for standard error.
Sink SetSink(Sink sink);

void Write(Level level, std::string_view message) noexcept;

/// Text from outside the program, as a log line quotes it: what is no printable text is written as \xNN, so that no
/// file can steer the terminal that shows the log, and text past `longest` bytes is cut, so that none can fill it.
struct Quoted {
  std::string_view text;
  std::size_t longest = 10'000;
};

/// Formats and writes one line; nothing that fails on the way leaves it.
void Format(Level level, fmt::string_view format, fmt::format_args args) noexcept;

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) noexcept {
  Format(Level::Info, format, fmt::make_format_args(args...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) noexcept {
  Format(Level::Warning, format, fmt::make_format_args(args...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) noexcept {
  Format(Level::Error, format, fmt::make_format_args(args...));
}

}  // namespace platform::Log

template <>
struct fmt::formatter<platform::Log::Quoted> : fmt::formatter<std::string_view> {
  fmt::format_context::iterator format(const platform::Log::Quoted& quoted, fmt::format_context& context) const;
};
