#include "platform/program/system_language.h"

#include <gmock/gmock.h>

namespace platform {
namespace {

struct Case {
  LocaleVariables variables;
  SystemLanguage expected;
};

TEST(SystemLanguage, IsTheFirstChoiceThatTheGameSpeaksInTheOrderOfMessages) {
  using enum SystemLanguage;
  const Case cases[] = {
      // Each alone. LANGUAGE alone meets the C locale that no locale amounts to, and is not read.
      {{.language = "de"}, Unknown},
      {{.all = "ru_RU.UTF-8"}, Russian},
      {{.messages = "fr_FR"}, French},
      {{.lang = "tr_TR.UTF-8"}, Turkish},
      {{}, Unknown},
      // The locale is the first of LC_ALL, LC_MESSAGES and LANG that is set; the others are not choices.
      {{.all = "ru_RU.UTF-8", .lang = "en_US.UTF-8"}, Russian},
      {{.messages = "ja_JP.UTF-8", .lang = "de_DE.UTF-8"}, Japanese},
      {{.all = "sv_SE.UTF-8", .messages = "fr_FR", .lang = "de_DE"}, Unknown},
      {{.all = "es_ES", .messages = "fr_FR", .lang = "de_DE"}, Spanish},
      // LANGUAGE's choices come first, in order, and one that the game does not speak gives way to the next.
      {{.language = "de:en", .lang = "en_GB.UTF-8"}, German},
      {{.language = "pt_BR:es", .lang = "pt_BR.UTF-8"}, Spanish},
      {{.language = "en:de", .lang = "de_DE.UTF-8"}, English},
      {{.language = "::sv:nl_BE", .lang = "fr_BE.UTF-8"}, French},
      {{.language = "de", .all = "it_IT.UTF-8"}, German},
      {{.language = "de", .messages = "nl_NL"}, German},
      // Where the locale is C or POSIX, so are the messages.
      {{.language = "de", .lang = "C"}, Unknown},
      {{.language = "de", .lang = "POSIX"}, Unknown},
      {{.language = "de", .lang = "C.UTF-8"}, Unknown},
      {{.language = "de", .all = "C", .lang = "fr_FR.UTF-8"}, Unknown},
      {{.language = "de", .messages = "POSIX", .lang = "fr_FR.UTF-8"}, Unknown},
      {{.language = "C:ja", .lang = "en_US.UTF-8"}, Japanese},
      // Languages that the game does not speak, names that are no locale.
      {{.language = "pt:it:sv", .lang = "nl_NL.UTF-8"}, Unknown},
      {{.lang = "e"}, Unknown},
      {{.lang = "english"}, Unknown},
      {{.lang = "_DE"}, Unknown},
      // Regions, character sets and modifiers; the script of Chinese follows its region.
      {{.lang = "de_AT.ISO-8859-1@euro"}, German},
      {{.lang = "en@shaw"}, English},
      {{.lang = "es-MX"}, Spanish},
      {{.lang = "FR_ca"}, French},
      {{.lang = "zh_CN.UTF-8"}, ChineseSimplified},
      {{.lang = "zh_SG"}, ChineseSimplified},
      {{.lang = "zh_TW.Big5"}, ChineseTraditional},
      {{.lang = "zh_HK.UTF-8"}, ChineseTraditional},
      {{.language = "zh_MO", .lang = "en_US.UTF-8"}, ChineseTraditional},
      {{.lang = "zh"}, Chinese},
      {{.lang = "zh.UTF-8"}, Chinese},
  };
  for (const auto& [variables, expected] : cases) {
    EXPECT_EQ(ChooseSystemLanguage(variables), expected)
        << "LANGUAGE=" << variables.language << " LC_ALL=" << variables.all << " LC_MESSAGES=" << variables.messages
        << " LANG=" << variables.lang;
  }
}

TEST(SystemLanguage, IsReadFromTheEnvironment) {
  setenv("LANGUAGE", "es:fr", true);
  setenv("LC_ALL", "", true);
  setenv("LC_MESSAGES", "de_DE.UTF-8", true);
  setenv("LANG", "C", true);
  EXPECT_EQ(DetectSystemLanguage(), SystemLanguage::Spanish);
  setenv("LC_MESSAGES", "C", true);
  setenv("LANG", "ja_JP.UTF-8", true);
  EXPECT_EQ(DetectSystemLanguage(), SystemLanguage::Unknown);
}

}  // namespace
}  // namespace platform
