#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/input/device.h"

namespace TheGame::Scripts::Localization::LocalizationManager {

inline constexpr std::string_view English = "en";
inline constexpr std::string_view French = "fr";
inline constexpr std::string_view Japanese = "ja";
inline constexpr std::string_view ChineseSimplified = "zh-CN";
inline constexpr std::string_view ChineseTraditional = "zh-TW";
inline constexpr std::string_view German = "de";
inline constexpr std::string_view Spanish = "es";
inline constexpr std::string_view Russian = "ru";
inline constexpr std::string_view Turkish = "tr";

/// English for a language that the game does not speak.
std::string_view GetLanguageCode(platform::SystemLanguage language);

/// The stored code, or else the system's. Setting it does not save the preferences.
std::string LanguageCode();
void SetLanguageCode(std::string_view code);

/// The table: a header of language codes, then a line for each text id, all separated by tabs. A '-' in a text is a
/// line break.
std::string TranslationText();

/// The first look-up calls it. A code or id given twice, or a line longer than the header, throws; what was read up to
/// there stays in use.
void Load();

/// The parameters fill the text's "%s" in turn, left to right; what a parameter holds is never filled. An unknown id
/// gives the default, or else "[W]" and the id.
/// A language that the table lacks is replaced by English, for good.
std::string GetText(const std::string& textId, std::span<const std::string> parameters = {},
                    const std::optional<std::string>& defaultValue = {});
bool HasText(const std::string& textId);

}  // namespace TheGame::Scripts::Localization::LocalizationManager
