/*
 * Reads the command line into Options with CLI11. Parse errors, a malformed size among them, leave
 * here as UsageError with a pointer to the help.
 */
#include "platform/program/options.h"

#include <sstream>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "platform/program/usage_error.h"

namespace platform {
namespace {

constexpr int smallestSide = 16;
constexpr int largestSide = 8192;

void ParseSize(const std::string& text, Options& options) {
  std::istringstream in(text);
  char times = 0;
  in >> options.width >> times >> options.height;
  const auto fits = [](int side) { return side >= smallestSide && side <= largestSide; };
  // The height must run to the end of the text: 540x960 passes, 540x960px leaves letters unread,
  // and 540x has no height to read.
  if (!in || !in.eof() || times != 'x' || !fits(options.width) || !fits(options.height)) {
    throw CLI::ValidationError("--size", fmt::format("write WxH, each from {} to {}", smallestSide, largestSide));
  }
}

}  // namespace

std::optional<Options> ParseOptions(int argc, const char* const* argv, const std::string& title) {
  Options options;
  CLI::App app(title);
  app.add_option("--data-dir", options.dataDir, "Where progress and settings are kept (default: the user's own folder)")
      ->type_name("DIR");
  app.add_option("--assets", options.assets, "The assets folder (default: found from the program's place)")
      ->type_name("DIR");
  app.add_option_function<std::string>(
         "--size", [&](const std::string& text) { ParseSize(text, options); },
         "The window's size (default: 540x960, shrunk to fit the screen)")
      ->type_name("WxH");
  CLI::Option* script =
      app.add_option("--script", options.script, "Take the input from FILE, a frame every 1/30 s, and end with it")
          ->type_name("FILE");
  // Without a script the program plays in its window, which this flag keeps shut, so the flag
  // requires a script.
  app.add_flag("--headless", options.headless, "Open no window, and draw only for a shot")->needs(script);

  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    fmt::print("{}", app.help());
    return {};
  } catch (const CLI::ParseError& error) {
    throw UsageError(fmt::format("{}; see --help", error.what()));
  }
  // An empty path would otherwise pass for no script, and the game would open for play instead.
  if (script->count() > 0 && options.script.empty()) throw UsageError("--script needs a file's name; see --help");
  return options;
}

}  // namespace platform
