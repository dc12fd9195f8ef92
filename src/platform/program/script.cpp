/*
 * Reads script text line by line into commands. Parse cuts off the comment and outer blanks, and
 * ParseCommand splits the verb from its argument and tries each form in turn. The helpers report a
 * bad argument as an empty optional, so that Parse alone throws, with the line's number.
 */
#include "platform/program/script.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include <fmt/core.h>

#include "platform/program/usage_error.h"
#include "platform/types/enum_names.h"

namespace platform::Script {
namespace {

constexpr std::string_view blanks = " \t\r";

std::string_view Trimmed(std::string_view text) {
  // Text of blanks only gives npos here, which min turns into the whole size. On the empty text
  // that is left, npos + 1 below wraps to 0.
  text.remove_prefix(std::min(text.find_first_not_of(blanks), text.size()));
  return text.substr(0, text.find_last_not_of(blanks) + 1);
}

/// Removes and returns the text up to the first of `separators`.
std::string_view Take(std::string_view& text, std::string_view separators) {
  const std::string_view head = text.substr(0, text.find_first_of(separators));
  // Drops the separator too. Without one, head is the whole text, and min keeps the cut from
  // passing its end.
  text.remove_prefix(std::min(head.size() + 1, text.size()));
  return head;
}

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
  Number number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // from_chars stops quietly at the first character it cannot use, so "12px" is caught by the end
  // check. It also accepts "inf" and "nan", which isfinite refuses.
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number)) return {};
  return number;
}

std::optional<Vector2> ParsePoint(std::string_view text) {
  // Take shortens text, so x must be read before y.
  const auto x = ParseNumber<float>(Take(text, blanks));
  const auto y = ParseNumber<float>(Trimmed(text));
  return x && y ? std::optional(Vector2(*x, *y)) : std::nullopt;
}

std::optional<Key> ParseKey(std::string_view name) {
  const auto sameLetter = [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); };
  for (int key = 0; key < static_cast<int>(Key::Count); ++key) {
    if (std::ranges::equal(name, enumNames<Key>.at(key), sameLetter)) return static_cast<Key>(key);
  }
  return {};
}

std::optional<Command> ParseCommand(std::string_view line) {
  const std::string_view verb = Take(line, blanks);
  const std::string_view rest = Trimmed(line);
  // An empty optional compares less than any number, so frames >= 0 refuses unreadable text as
  // well as negative counts.
  if (const auto frames = ParseNumber<int>(rest); verb == "wait" && frames >= 0) return Wait{*frames};
  if (const auto point = ParsePoint(rest); verb == "press" && point) return Press{*point};
  if (const auto point = ParsePoint(rest); verb == "move" && point) return Move{*point};
  if (const auto key = ParseKey(rest); verb == "key" && key) return TapKey{*key};
  if (verb == "release" && rest.empty()) return Release{};
  if (verb == "type" && !rest.empty()) return Type{std::string(rest)};
  if (verb == "shot" && !rest.empty()) return Shot{std::string(rest)};
  return {};
}

}  // namespace

std::vector<Command> Parse(std::string_view text) {
  std::vector<Command> commands;
  // The count goes up in the loop's header, so blank and comment lines are numbered too.
  for (int number = 1; !text.empty(); ++number) {
    std::string_view rawLine = Take(text, "\n");
    const std::string_view line = Trimmed(Take(rawLine, "#"));
    if (line.empty()) continue;

    std::optional<Command> command = ParseCommand(line);
    if (!command) {
      throw UsageError(fmt::format(
          "script line {}: cannot read \"{}\"; write wait FRAMES, press X Y, move X Y, release, key NAME, type TEXT or "
          "shot FILE.png",
          number, line));
    }
    commands.push_back(std::move(*command));
  }
  return commands;
}

}  // namespace platform::Script
