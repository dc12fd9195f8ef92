/*
 * Maps locale names to the languages of SystemLanguage. DetectSystemLanguage gathers the
 * environment's variables and leaves the choice among them to ChooseSystemLanguage, or walks SDL's
 * list when all four are empty. Both paths end in LanguageOf, whose Unknown means that the next
 * candidate is tried.
 */
#include "platform/program/system_language.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>

#include <SDL.h>

namespace platform {
namespace {

/// Letters compared without case, for names such as "de_DE" and "DE_de".
bool SameName(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
  });
}

/// A locale is language[_territory][.charset][@modifier]; '-' is taken for '_' as well.
SystemLanguage LanguageOf(std::string_view locale) {
  using enum SystemLanguage;
  const std::string_view language = locale.substr(0, locale.find_first_of("_-.@"));
  std::string_view territory;
  // Only a territory right after the language counts: "zh_TW.UTF-8" gives "zh" and "TW", while
  // "de.UTF-8" leaves the territory empty.
  if (language.size() < locale.size() && (locale[language.size()] == '_' || locale[language.size()] == '-')) {
    territory = locale.substr(language.size() + 1);
    territory = territory.substr(0, territory.find_first_of(".@"));
  }

  if (SameName(language, "zh")) {
    for (const std::string_view traditional : {"TW", "HK", "MO"}) {
      if (SameName(territory, traditional)) return ChineseTraditional;
    }
    // Plain "zh" does not say which script is meant and stays Chinese; "zh_CN" becomes
    // ChineseSimplified.
    return territory.empty() ? Chinese : ChineseSimplified;
  }
  static constexpr std::pair<std::string_view, SystemLanguage> spoken[] = {
      {"en", English}, {"fr", French},  {"de", German}, {"ja", Japanese},
      {"ru", Russian}, {"es", Spanish}, {"tr", Turkish}};
  for (const auto& [code, name] : spoken) {
    if (SameName(language, code)) return name;
  }
  return Unknown;
}

bool IsCLocale(std::string_view locale) {
  // "C.UTF-8" counts as C, and an empty locale gives an empty name.
  const std::string_view name = locale.substr(0, locale.find_first_of(".@"));
  return name.empty() || name == "C" || name == "POSIX";
}

// The view points into the environment's own storage, so it must be used before the environment
// changes.
std::string_view Variable(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

}  // namespace

SystemLanguage ChooseSystemLanguage(const LocaleVariables& variables) {
  std::string_view locale = variables.all;
  // A variable that is set but empty is passed over like one that is not set.
  for (const std::string_view next : {variables.messages, variables.lang}) {
    if (locale.empty()) locale = next;
  }
  if (!IsCLocale(locale)) {
    std::string_view choices = variables.language;
    while (!choices.empty()) {
      const std::size_t end = std::min(choices.find(':'), choices.size());
      if (const SystemLanguage language = LanguageOf(choices.substr(0, end)); language != SystemLanguage::Unknown) {
        return language;
      }
      // Steps past the ':' as well; min covers the last entry, which has none. In "xx:de" the
      // first entry is Unknown and three characters go, leaving "de".
      choices.remove_prefix(std::min(end + 1, choices.size()));
    }
  }
  return LanguageOf(locale);
}

SystemLanguage DetectSystemLanguage() {
  const LocaleVariables variables{Variable("LANGUAGE"), Variable("LC_ALL"), Variable("LC_MESSAGES"), Variable("LANG")};
  // One variable with text is enough to keep SDL out of it: with LANG=C alone the answer is
  // Unknown, whatever the system prefers.
  if (!variables.language.empty() || !variables.all.empty() || !variables.messages.empty() || !variables.lang.empty()) {
    return ChooseSystemLanguage(variables);
  }
  // A phone keeps its language in its settings, not in the environment.
  const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> locales(SDL_GetPreferredLocales(), &SDL_free);
  // SDL ends the list with an entry whose language is null, and returns null when it has no list.
  for (const SDL_Locale* locale = locales.get(); locale && locale->language; ++locale) {
    const std::string name =
        std::string(locale->language) + (locale->country ? "_" + std::string(locale->country) : "");
    if (const SystemLanguage language = LanguageOf(name); language != SystemLanguage::Unknown) return language;
  }
  return SystemLanguage::Unknown;
}

}  // namespace platform
