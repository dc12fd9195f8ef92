/*
 * Hands out two strings that the build supplies as macros, CONSOLE_DIGEST and CONSOLE_TAPS.
 */
#include "game_shell/console/console_settings.h"

namespace PelkoGame::DeveloperWindow::ConsoleSettings {

std::string_view PasswordDigest() { return CONSOLE_DIGEST; }
std::string_view Taps() { return CONSOLE_TAPS; }

}  // namespace PelkoGame::DeveloperWindow::ConsoleSettings
