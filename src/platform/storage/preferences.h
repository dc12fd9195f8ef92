#pragma once

#include <string>
#include <string_view>

/// Small settings that outlast the program, in the data folder's preferences.json. The file is read on first use; an
/// unreadable one logs an error and counts as empty. A key that is missing or holds the other type gives the fallback.
namespace platform::Preferences {

int GetInt(std::string_view key, int fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});

// In memory, until Save.
void SetInt(std::string_view key, int value);
void SetString(std::string_view key, std::string_view value);

/// Replaces the file whole or not at all. Throws on failure.
void Save();

}  // namespace platform::Preferences
