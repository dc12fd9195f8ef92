/*
 * Gives tests their source and build folders and a temporary folder whose files they write and
 * read by relative path.
 */
#include "support/paths.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace test {

namespace fs = std::filesystem;

fs::path SourceDir() { return SOURCE_DIR; }
fs::path BinaryDir() { return BINARY_DIR; }

TempDir::TempDir() {
  std::string name = fs::temp_directory_path() / "cable-puzzle-XXXXXX";
  // mkdtemp replaces the X's within `name` itself.
  if (!mkdtemp(name.data())) throw std::runtime_error("cannot make " + name);
  path = name;
}

TempDir::~TempDir() {
  // With an error code, a failed removal cannot throw from the destructor.
  std::error_code ignored;
  fs::remove_all(path, ignored);
}

fs::path TempDir::Write(const fs::path& file, std::string_view text) const {
  fs::path full = path / file;
  fs::create_directories(full.parent_path());
  std::ofstream(full, std::ios::binary) << text;
  return full;
}

std::string TempDir::Read(const fs::path& file) const {
  std::ostringstream text;
  // A missing file reads as empty text.
  text << std::ifstream(path / file, std::ios::binary).rdbuf();
  return text.str();
}

}  // namespace test
