#pragma once

#include <string>
#include <string_view>

/// Small settings that outlast the program, in the data folder's preferences.json. The file is read on first use. Of
/// an unreadable one, the flat members of its object that can be read are kept and saved at once in a
/// new file, and the old one is moved aside under a name that the one error logged gives; when it cannot be moved,
/// nothing replaces it. A key that is missing or holds the other type gives the fallback.
namespace platform::Preferences {

int GetInt(std::string_view key, int fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});

// In memory, until Save.
void SetInt(std::string_view key, int value);
void SetString(std::string_view key, std::string_view value);

/// Replaces the file whole or not at all. Throws on failure, and for a file that is unreadable and stays.
void Save();

}  // namespace platform::Preferences
