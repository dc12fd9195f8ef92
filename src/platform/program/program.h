#pragma once

#include <functional>
#include <string>

namespace platform {

struct Application {
  std::string name;   ///< Of the user's data folder.
  std::string title;  ///< Until translatedTitle has answered.
  std::string firstScene;
  /// Runs once the engine exists, before the first scene loads.
  std::function<void()> start;
  /// Asked once, after start, for the window's title in the player's language; empty keeps the title. Only a window
  /// asks.
  std::function<std::string()> translatedTitle;
};

/// Reads the command line and runs the application in a window or from a script. Returns the exit status: 0; 1 when an
/// exception left a callback during a scripted run; 2 when it could not start, with one line that says what to do.
int RunProgram(int argc, const char* const* argv, const Application& application);

}  // namespace platform
