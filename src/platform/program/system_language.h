#pragma once

#include <string_view>

#include "platform/input/device.h"

namespace platform {

/// The environment's variables that choose the language of messages; one that is not set is empty.
struct LocaleVariables {
  std::string_view language;  ///< LANGUAGE: locales in the order of the user's choice, separated by ':'.
  std::string_view all;       ///< LC_ALL
  std::string_view messages;  ///< LC_MESSAGES
  std::string_view lang;      ///< LANG
};

/// The first choice that names a language the game speaks, in the order that programs follow for their messages: the
/// list in LANGUAGE, then the locale, which is the first that is set of LC_ALL, LC_MESSAGES and LANG. Where the locale
/// is C or POSIX (with or without a character set), or none is set, which amounts to C, LANGUAGE is not read: a user
/// who chose no locale chose no language either. Unknown when no choice names a spoken language.
SystemLanguage ChooseSystemLanguage(const LocaleVariables& variables);

/// ChooseSystemLanguage over this process's environment; where the environment sets none of those variables, the first
/// language that the game speaks in the system's own list of preferred languages.
SystemLanguage DetectSystemLanguage();

}  // namespace platform
