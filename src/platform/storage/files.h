#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

/// The whole of a regular file of at most `largest` bytes. Throws, without reading it, for a file that is larger or
/// that is no regular file (a link, a FIFO, a device, a folder), and when the file cannot be read. Never blocks.
std::string ReadFile(const std::filesystem::path& file, std::size_t largest);

/// Puts `text` in place of `file` whole or not at all, whenever the process or the power may fail, and makes the
/// folders on the way. The text goes through a file made new for this write alone, named `temporary` and a suffix of
/// its own, on the same file system; it follows no link, and is removed when the write fails. What writes that were cut
/// short left under such names is removed first: the caller writes that folder alone. A link at `file` is replaced,
/// never written through. The new file's write time is later than `newerThan`, whatever the clock says.
/// Throws on failure.
void ReplaceFile(const std::filesystem::path& file, std::string_view text, const std::filesystem::path& temporary,
                 std::filesystem::file_time_type newerThan = std::filesystem::file_time_type::min());

/// Renames `file`, bytes and all, to the first free name "FILE.unreadable-N" beside it and returns that name, so that
/// what could not be read outlasts whatever takes its place. Writes over nothing. Throws on failure.
std::filesystem::path MoveAside(const std::filesystem::path& file);

/// True when this engine has the data folder to itself, as one game at a time must: it holds an advisory lock on the
/// folder's file "game.lock", which the system frees when the engine ends or the process dies, however it dies. A call
/// that finds the lock free takes it, making the folder and the file if need be. False while another holds it. Throws
/// when the folder or its lock file cannot be made.
bool OwnDataFolder();

/// Throws unless `OwnDataFolder()`; each write to the data folder asks for it first.
void RequireDataFolder();

}  // namespace platform
