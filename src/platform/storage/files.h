#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

/// Throws when the file cannot be read.
std::string ReadFile(const std::filesystem::path& file);

/// Puts `text` in place of `file` whole or not at all, whenever the process or the power may fail, and makes the
/// folders on the way. The text goes through `temporary`, on the same file system. The new file's write time is later
/// than `newerThan`, whatever the clock says. Throws on failure.
void ReplaceFile(const std::filesystem::path& file, std::string_view text, const std::filesystem::path& temporary,
                 std::filesystem::file_time_type newerThan = std::filesystem::file_time_type::min());

/// Renames `file`, bytes and all, to the first free name "FILE.unreadable-N" beside it and returns that name, so that
/// what could not be read outlasts whatever takes its place. Writes over nothing. Throws on failure.
std::filesystem::path MoveAside(const std::filesystem::path& file);

}  // namespace platform
