#pragma once

#include <cstddef>
#include <string>
#include <string_view>

/// Small settings that outlast the program, in the data folder's preferences.json. The file is read on first use, at a
/// cost linear in its size. It is unreadable unless it is a regular file of at most `largestFile` bytes, all of them
/// one JSON object of flat members, each given once; a link, a FIFO or a NUL byte is unreadable. Of an unreadable one,
/// the flat members of its object that can be read are kept (the first of a member given twice) and saved at once in a
/// new file, and the old one is moved aside under a name that the one error logged gives; when it cannot be moved,
/// nothing replaces it. A key that is missing or holds the other type gives the fallback.
namespace platform::Preferences {

inline constexpr std::size_t largestFile = 1 << 16;

int GetInt(std::string_view key, int fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});

// In memory, until Save.
void SetInt(std::string_view key, int value);
void SetString(std::string_view key, std::string_view value);

/// Replaces the file whole or not at all. Throws on failure, for a file that is unreadable and stays, and unless this
/// game has the data folder to itself.
void Save();

}  // namespace platform::Preferences
