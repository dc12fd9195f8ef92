/*
 * Sends each message to the current sink or, without one, to standard error as a single line. The
 * templates in the header go through Format to Write, and both swallow exceptions. The formatter
 * at the end escapes and cuts quoted text, relying on PrintableCharacter to tell what may pass
 * unchanged.
 */
#include "platform/core/log.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>

namespace platform::Log {
namespace {

// Made on first use, so logging also works while other static objects are being initialised.
Sink& CurrentSink() {
  static Sink sink;
  return sink;
}

/// The length of the UTF-8 sequence of a printable character that `text` starts with, or 0.
std::size_t PrintableCharacter(std::string_view text) {
  // `text` must not be empty. The cast matters where char is signed, as bytes from 0x80 would be
  // negative.
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  if (byte(0) < 0x80) return byte(0) >= 0x20 && byte(0) < 0x7f ? 1 : 0;
  const std::size_t length = byte(0) >= 0xf0 ? 4 : byte(0) >= 0xe0 ? 3 : byte(0) >= 0xc0 ? 2 : 0;
  if (length == 0 || text.size() < length) return 0;
  // Keeps the lead byte's payload bits. For E2 82 AC the length is 3 and the mask 0x0f, giving 2,
  // then 0x82, then 0x20ac, the euro sign.
  char32_t character = byte(0) & (0x7f >> length);
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xc0) != 0x80) return 0;
    character = character << 6 | (byte(i) & 0x3f);
  }
  // Indexed by length; it also refuses characters spelt with more bytes than they need, such as C0
  // AF for a slash.
  constexpr char32_t shortest[] = {0, 0, 0xa0, 0x800, 0x10000};  // Below 0xa0 in two bytes: control characters.
  const bool surrogate = character >= 0xd800 && character < 0xe000;
  return character >= shortest[length] && character <= 0x10ffff && !surrogate ? length : 0;
}

}  // namespace

Sink SetSink(Sink sink) { return std::exchange(CurrentSink(), std::move(sink)); }

void Write(Level level, std::string_view message) noexcept {
  try {
    // Inside the try, so an exception from the sink is dropped as well.
    if (CurrentSink()) return CurrentSink()(level, message);
    // In the order of Level, whose value is the index.
    static constexpr std::array prefixes{"info", "warning", "error"};
    std::string line = fmt::format("{}: {}", prefixes.at(static_cast<size_t>(level)), message);
    std::ranges::replace(line, '\n', ' ');
    line += '\n';
    std::fwrite(line.data(), 1, line.size(), stderr);
  } catch (...) {  // Dropped, as the header says.
  }
}

void Format(Level level, fmt::string_view format, fmt::format_args args) noexcept {
  try {
    Write(level, fmt::vformat(format, args));
  } catch (...) {  // Dropped, as the header says.
  }
}

}  // namespace platform::Log

fmt::format_context::iterator fmt::formatter<platform::Log::Quoted>::format(const platform::Log::Quoted& quoted,
                                                                            fmt::format_context& context) const {
  // The cut counts bytes and may split a character; its leading bytes then come out as \xNN.
  std::string_view text = quoted.text.substr(0, quoted.longest);
  auto out = context.out();
  while (!text.empty()) {
    if (const std::size_t length = platform::Log::PrintableCharacter(text)) {
      out = std::copy_n(text.data(), length, out);
      text.remove_prefix(length);
    } else {
      constexpr std::string_view digits = "0123456789abcdef";
      const auto byte = static_cast<unsigned char>(text.front());
      for (const char c : {'\\', 'x', digits[byte >> 4], digits[byte & 0xf]}) *out++ = c;
      // Only one byte is skipped, so a valid character right after a bad byte is still recognised.
      text.remove_prefix(1);
    }
  }
  if (quoted.text.size() > quoted.longest) {
    const std::string rest = "... (" + std::to_string(quoted.text.size()) + " bytes in all)";
    out = std::copy(rest.begin(), rest.end(), out);
  }
  return out;
}
