#include "platform/storage/files.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

namespace platform {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

/// An open file or folder. Every failure throws, with the path and the system's reason.
class Descriptor {
 public:
  Descriptor(fs::path file, int flags) : path(std::move(file)) {
    number = Checked("cannot open", [&] { return open(path.c_str(), flags | O_CLOEXEC, 0666); });
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() { close(number); }

  std::string ReadAll() const {
    std::string text;
    char buffer[4096];
    while (const auto count = Checked("cannot read", [&] { return read(number, buffer, sizeof buffer); })) {
      text.append(buffer, static_cast<std::size_t>(count));
    }
    return text;
  }

  void WriteAll(std::string_view text) const {
    while (!text.empty()) {
      const auto count = Checked("cannot write", [&] { return write(number, text.data(), text.size()); });
      text.remove_prefix(static_cast<std::size_t>(count));
    }
  }

  void Flush() const {
    Checked("cannot flush", [&] { return fsync(number); });
  }

 private:
  template <class Call>
  std::invoke_result_t<Call> Checked(const char* problem, Call call) const {
    while (true) {
      if (const auto result = call(); result >= 0) return result;
      const std::error_code reason(errno, std::generic_category());
      if (reason != std::errc::interrupted) throw fs::filesystem_error(problem, path, reason);
    }
  }

  fs::path path;
  int number = -1;
};

/// File systems round a time down to anything from a nanosecond to two seconds.
void MakeNewerThan(const fs::path& file, fs::file_time_type time) {
  for (const auto step : {1ms, 10ms, 1000ms, 2000ms}) {
    if (fs::last_write_time(file) > time) return;
    fs::last_write_time(file, time + step);
  }
}

}  // namespace

std::string ReadFile(const fs::path& file) { return Descriptor(file, O_RDONLY).ReadAll(); }

void ReplaceFile(const fs::path& file, std::string_view text, const fs::path& temporary, fs::file_time_type newerThan) {
  const fs::path folder = fs::absolute(file).parent_path();
  fs::create_directories(folder);
  const Descriptor draft(temporary, O_WRONLY | O_CREAT | O_TRUNC);
  try {
    draft.WriteAll(text);
    MakeNewerThan(temporary, newerThan);
    draft.Flush();
    fs::rename(temporary, file);
  } catch (...) {
    unlink(temporary.c_str());
    throw;
  }
  Descriptor(folder, O_RDONLY | O_DIRECTORY).Flush();  // The new name is the folder's data.
}

fs::path MoveAside(const fs::path& file) {
  for (int n = 1;; ++n) {
    fs::path aside = file;
    aside += ".unreadable-" + std::to_string(n);
    if (renameat2(AT_FDCWD, file.c_str(), AT_FDCWD, aside.c_str(), RENAME_NOREPLACE) == 0) {
      Descriptor(fs::absolute(file).parent_path(), O_RDONLY | O_DIRECTORY).Flush();
      return aside;
    }
    if (const int reason = errno; reason != EEXIST) {
      throw fs::filesystem_error("cannot move aside", file, aside, {reason, std::generic_category()});
    }
  }
}

}  // namespace platform
