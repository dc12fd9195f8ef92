/*
 * Cuts text into pieces and reads whole numbers from it. Trim returns a view into the caller's
 * text, which must outlive the result.
 */
#include "game_shell/text_parsing.h"

#include <algorithm>
#include <charconv>

namespace PelkoGame {

std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> pieces(1);
  for (const char c : text) {
    if (c == separator) {
      pieces.emplace_back();
    } else {
      pieces.back() += c;
    }
  }
  return pieces;
}

std::string_view Trim(std::string_view text) {
  constexpr std::string_view whiteSpace = " \t\n\v\f\r";
  // For blank text the search gives npos, so everything is removed, and npos + 1 below wraps to 0.
  text.remove_prefix(std::min(text.find_first_not_of(whiteSpace), text.size()));
  return text.substr(0, text.find_last_not_of(whiteSpace) + 1);
}

std::optional<int> ParseInt(std::string_view text) {
  text = Trim(text);
  // from_chars takes a minus but no plus. "+5" becomes 5, while "+-5" keeps its plus and is
  // refused.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

}  // namespace PelkoGame
