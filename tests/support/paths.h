#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace test {

std::filesystem::path SourceDir();
std::filesystem::path BinaryDir();

/// A fresh folder that is removed with its contents.
class TempDir {
 public:
  TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  ~TempDir();

  const std::filesystem::path& Path() const { return path; }

  /// Makes the folders on the way, and returns the file's full path.
  std::filesystem::path Write(const std::filesystem::path& file, std::string_view text) const;
  std::string Read(const std::filesystem::path& file) const;

 private:
  std::filesystem::path path;
};

}  // namespace test
