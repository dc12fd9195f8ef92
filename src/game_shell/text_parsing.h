#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace PelkoGame {

/// Keeps empty pieces, so there is always at least one.
std::vector<std::string> Split(std::string_view text, char separator);

std::string_view Trim(std::string_view text);

/// Nothing unless the whole text, less the white space around it, is a decimal number that fits.
std::optional<int> ParseInt(std::string_view text);

}  // namespace PelkoGame
