/*
 * Reads and replaces whole files through Linux calls, and keeps a data folder to one engine at a
 * time. ReplaceFile clears old drafts, writes a new one, flushes it, renames it over the target
 * and flushes the folder, in that order. Descriptor closes what it holds on every way out and
 * turns failed calls into exceptions that name the path. OwnDataFolder keeps its lock in an engine
 * service, so the lock lasts as long as that service does.
 */
#include "platform/storage/files.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <random>
#include <system_error>

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/scene/engine.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// The default `reason` is read at the call, so nothing that may change errno can come between the
// failure and Fail.
[[noreturn]] void Fail(const char* problem, const fs::path& path, int reason = errno) {
  throw fs::filesystem_error(problem, path, std::error_code(reason, std::generic_category()));
}

/// An open file or folder. Every failure throws, with the path and the system's reason.
class Descriptor {
 public:
  Descriptor(fs::path file, int flags) : path(std::move(file)) {
    number = Checked("cannot open", [&] { return open(path.c_str(), flags | O_CLOEXEC, 0666); });
  }
  /// Takes `number` over.
  Descriptor(fs::path file, int number, std::nullptr_t) : path(std::move(file)), number(number) {}
  // A copy would close the same number twice, and by then it might belong to another file.
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() { close(number); }

  /// Up to `largest` bytes, and one more if there are more.
  std::string ReadAtMost(std::size_t largest) const {
    std::string text;
    char buffer[4096];
    // Goes on at exactly `largest` bytes, so a longer result tells the caller that the file
    // exceeds the limit. The last read can bring in up to a whole buffer beyond it.
    while (text.size() <= largest) {
      const auto count = Checked("cannot read", [&] { return read(number, buffer, sizeof buffer); });
      if (count == 0) break;
      text.append(buffer, static_cast<std::size_t>(count));
    }
    return text;
  }

  void WriteAll(std::string_view text) const {
    // One write may take only part of the text: if 4096 of 10000 bytes are taken, the next round
    // offers the other 5904.
    while (!text.empty()) {
      const auto count = Checked("cannot write", [&] { return write(number, text.data(), text.size()); });
      text.remove_prefix(static_cast<std::size_t>(count));
    }
  }

  void Flush() const {
    Checked("cannot flush", [&] { return fsync(number); });
  }

  struct stat Status() const {
    struct stat status {};
    Checked("cannot look at", [&] { return fstat(number, &status); });
    return status;
  }

 private:
  template <class Call>
  std::invoke_result_t<Call> Checked(const char* problem, Call call) const {
    while (true) {
      if (const auto result = call(); result >= 0) return result;
      // A signal can interrupt a call before it has done anything; such a call is simply made
      // again.
      if (errno != EINTR) Fail(problem, path);
    }
  }

  fs::path path;
  int number = -1;
};

/// File systems round a time down to anything from a nanosecond to two seconds.
void MakeNewerThan(const fs::path& file, fs::file_time_type time) {
  // Tries the smallest step first and stops once the stored time is later. Where times round down
  // to two seconds and `time` is 10 s, the first three steps all land on 10 and the last gives 12.
  // With the default `newerThan` of ReplaceFile, no step is needed.
  for (const auto step : {1ms, 10ms, 1000ms, 2000ms}) {
    if (fs::last_write_time(file) > time) return;
    fs::last_write_time(file, time + step);
  }
}

constexpr int draftLetters = 6;

/// A file of a new name, "STEM-" and six letters, that this call alone made. O_EXCL follows no link.
std::pair<fs::path, int> CreateNew(const fs::path& stem) {
  static std::mt19937 random(std::random_device{}());
  constexpr std::string_view letters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string suffix = "-";
    for (int i = 0; i < draftLetters; ++i) suffix += letters[random() % letters.size()];
    fs::path name = stem;
    name += suffix;
    const int number = open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (number >= 0) return {std::move(name), number};
    // A taken name or an interrupted call leads to another draw; anything else, such as a missing
    // folder, would fail each time.
    if (errno != EEXIST && errno != EINTR) Fail("cannot create", name);
  }
  Fail("cannot find a free name beside", stem, EEXIST);
}

/// What writes through `stem` left when they were cut short, by a kill or a power cut: names that CreateNew makes.
void RemoveLeftDrafts(const fs::path& stem) {
  const std::string prefix = stem.filename().string() + "-";
  std::error_code error;  // A folder that cannot be listed keeps them, and the write goes on.
  for (fs::directory_iterator entry(fs::absolute(stem).parent_path(), error), end; !error && entry != end;
       entry.increment(error)) {
    const std::string name = entry->path().filename().string();
    // For the stem "save.tmp", "save.tmp-a1B2c3" goes and "save.tmp-old" stays. Any six characters
    // after the dash match, so nothing meant to last may be named like that.
    if (name.size() == prefix.size() + draftLetters && name.starts_with(prefix)) unlink(entry->path().c_str());
  }
}

struct DataFolderLock final : Service {
  DataFolderLock() = default;
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;
  ~DataFolderLock() override {
    // Closing the descriptor also releases the lock.
    if (number >= 0) close(number);
  }
  int number = -1;
};

}  // namespace

std::string ReadFile(const fs::path& file, std::size_t largest) {
  // Not blocking, a FIFO opens at once and shows what it is.
  const int number = open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (number < 0 && errno == ELOOP) Fail("is a link, not a regular file:", file);
  if (number < 0) Fail("cannot open", file);
  const Descriptor descriptor(file, number, nullptr);
  const struct stat status = descriptor.Status();
  // Asked of the open descriptor, not the path, so the file that is checked is the one that is
  // read, even if the name is given to another meanwhile.
  if (!S_ISREG(status.st_mode)) Fail("is not a regular file:", file, EINVAL);
  const auto tooLarge = [&](std::uintmax_t size) {
    throw fs::filesystem_error(fmt::format("holds {} bytes or more, more than the {} that it may:", size, largest),
                               file, std::make_error_code(std::errc::file_too_large));
  };
  if (static_cast<std::uintmax_t>(status.st_size) > largest) tooLarge(static_cast<std::uintmax_t>(status.st_size));
  std::string text = descriptor.ReadAtMost(largest);
  if (text.size() > largest) tooLarge(text.size());  // It grew while it was read.
  return text;
}

void ReplaceFile(const fs::path& file, std::string_view text, const fs::path& temporary, fs::file_time_type newerThan) {
  const fs::path folder = fs::absolute(file).parent_path();
  fs::create_directories(folder);
  fs::create_directories(fs::absolute(temporary).parent_path());
  RemoveLeftDrafts(temporary);
  auto [draftPath, number] = CreateNew(temporary);
  try {
    const Descriptor draft(draftPath, number, nullptr);
    draft.WriteAll(text);
    // Comes after the writing, which would set the time anew, and before the flush and the rename,
    // so that the file appears under its final name with its time in place.
    MakeNewerThan(draftPath, newerThan);
    // Without this, a power cut after the rename could leave the new name on a file whose text
    // never reached the disk.
    draft.Flush();
    fs::rename(draftPath, file);
  } catch (...) {
    unlink(draftPath.c_str());
    throw;
  }
  // If this throws, the new text is already in place of the old.
  Descriptor(folder, O_RDONLY | O_DIRECTORY).Flush();  // The new name is the folder's data.
}

fs::path MoveAside(const fs::path& file) {
  for (int n = 1;; ++n) {
    fs::path aside = file;
    aside += ".unreadable-" + std::to_string(n);
    // The system checks that the name is free and renames in one step, so no other process can
    // take the name in between. With 1 and 2 taken, the file becomes number 3.
    if (renameat2(AT_FDCWD, file.c_str(), AT_FDCWD, aside.c_str(), RENAME_NOREPLACE) == 0) {
      Descriptor(fs::absolute(file).parent_path(), O_RDONLY | O_DIRECTORY).Flush();
      return aside;
    }
    if (const int reason = errno; reason != EEXIST) {
      throw fs::filesystem_error("cannot move aside", file, aside, {reason, std::generic_category()});
    }
  }
}

bool OwnDataFolder() {
  DataFolderLock& lock = Engine::Get<DataFolderLock>();
  // The lock belongs to the opened file, not the process: opening it again and asking for the lock
  // would be refused by this engine's own hold.
  if (lock.number >= 0) return true;
  const fs::path folder = Engine::Current().GetFolders().data;
  fs::create_directories(folder);
  const fs::path file = folder / "game.lock";
  const int number = open(file.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0666);
  if (number < 0) Fail("cannot open", file);
  if (flock(number, LOCK_EX | LOCK_NB) != 0) {
    // Kept before close, which may overwrite errno.
    const int reason = errno;
    close(number);
    if (reason == EWOULDBLOCK) return false;
    Fail("cannot lock", file, reason);
  }
  // Stored only once the lock is held, so a number of 0 or more means ownership.
  lock.number = number;
  return true;
}

void RequireDataFolder() {
  if (!OwnDataFolder()) {
    throw std::runtime_error(fmt::format("another game is running on the data folder {}, so nothing is written to it",
                                         Engine::Current().GetFolders().data.string()));
  }
}

}  // namespace platform
