#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/input/input.h"

/// Input written down, for tests and demonstrations. Points are pixels from the top left, as in a picture.
namespace platform::Script {

struct Wait {
  int frames = 0;
};
struct Press {
  Vector2 point;
};
struct Move {
  Vector2 point;
};
struct Release {};
struct TapKey {
  Key key{};
};
struct Type {
  std::string text;
};
struct Shot {
  std::string file;
};

using Command = std::variant<Wait, Press, Move, Release, TapKey, Type, Shot>;

/// Throws UsageError, with the line's number, for the first line that is no command.
std::vector<Command> Parse(std::string_view text);

}  // namespace platform::Script
