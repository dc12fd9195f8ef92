#pragma once

#include <string_view>

namespace PelkoGame::DeveloperWindow::ConsoleSettings {

// Both are set when the game is built; see docs/console.md.

/// Empty when the build has no password.
std::string_view PasswordDigest();

/// Six letters, each L or R.
std::string_view Taps();

}  // namespace PelkoGame::DeveloperWindow::ConsoleSettings
