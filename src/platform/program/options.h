#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace platform {

/// The command line. An empty path stands for its default.
struct Options {
  std::filesystem::path dataDir;
  std::filesystem::path assets;
  std::filesystem::path script;
  int width = 540;
  int height = 960;
  bool headless = false;
};

/// Nothing when the help was asked for, and printed. Throws UsageError for a bad option.
std::optional<Options> ParseOptions(int argc, const char* const* argv, const std::string& title);

}  // namespace platform
