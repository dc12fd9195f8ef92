/*
 * Looks up texts by id in the player's language, from a tab-separated table with one column for
 * each language. The first lookup loads the table, and later ones reuse it through the Table
 * service. CurrentTexts picks the column for LanguageCode, or English when there is none, and both
 * GetText and HasText go through it. A load that fails keeps the rows read so far, and readWhole
 * tells such a table from a complete one.
 */
#include "game_shell/localization/localization_manager.h"

#include <algorithm>
#include <map>

#include "game/constants/resources_path.h"
#include "game_shell/logging_failure.h"
#include "game_shell/text_parsing.h"
#include "platform/assets/resources.h"
#include "platform/storage/preferences.h"

namespace TheGame::Scripts::Localization::LocalizationManager {

using namespace platform;
using PelkoGame::Split;
using PelkoGame::Trim;

namespace {

using Texts = std::map<std::string, std::string>;

// An empty LookUpTable means that no load has been tried. After a failed one it holds a partial
// table, so CurrentTexts does not load again.
struct Table final : Service {
  std::optional<std::map<std::string, Texts>> LookUpTable;  // By language code, then by text id.
  /// False once a fault has stopped the load, which may have cut off any column.
  bool readWhole = false;
};

const Texts& CurrentTexts() {
  Table& service = Engine::Get<Table>();
  if (!service.LookUpTable) Load();
  const auto& table = *service.LookUpTable;
  if (const auto texts = table.find(LanguageCode()); texts != table.end()) return texts->second;

  // Only a whole table that speaks English shows that the language is lacking, and not the table.
  const auto english = table.find(std::string(English));
  // English is the last resort, so without its column there is nothing to return.
  if (english == table.end()) throw std::out_of_range("the translations have no column for English");
  if (service.readWhole) {
    Log::Warning("Missing Language Code: {0} {1}", "False",
                 Log::Quoted{LanguageCode()});  // False: there is no editor to run in.
    // With English stored, the next lookup finds its column at once, and the warning is not
    // repeated.
    SetLanguageCode(English);
    PelkoGame::LoggingFailure("Saving the preferences", Preferences::Save);
  }
  return english->second;
}

}  // namespace

std::string_view GetLanguageCode(SystemLanguage language) {
  switch (language) {
    case SystemLanguage::Chinese:
    // Chinese with no script given is treated as Simplified.
    case SystemLanguage::ChineseSimplified:
      return ChineseSimplified;
    case SystemLanguage::ChineseTraditional:
      return ChineseTraditional;
    case SystemLanguage::French:
      return French;
    case SystemLanguage::German:
      return German;
    case SystemLanguage::Japanese:
      return Japanese;
    case SystemLanguage::Russian:
      return Russian;
    case SystemLanguage::Spanish:
      return Spanish;
    case SystemLanguage::Turkish:
      return Turkish;
    default:
      return English;
  }
}

// A stored choice wins. Until there is one, the code follows the device's language at each call.
std::string LanguageCode() { return Preferences::GetString("language_code", GetLanguageCode(Device::Get().language)); }
void SetLanguageCode(std::string_view code) { Preferences::SetString("language_code", code); }

std::string TranslationText() { return Resources::LoadText(ResourcesPath::Translations); }

void Load() {
  Log::Info("Localization Manager is Loading");
  Table& service = Engine::Get<Table>();
  // The flag is cleared before parsing and set only at the very end, so an exception anywhere
  // between leaves it false.
  service.readWhole = false;
  // This drops the old table, so references that CurrentTexts returned earlier must not be kept
  // across a load.
  auto& table = service.LookUpTable.emplace();
  const std::vector<std::string> lines = Split(TranslationText(), '\n');

  std::vector<std::string> codes = Split(lines.front(), '\t');
  // The first header cell stands above the ids and is no language, so it is skipped. The others
  // create the columns, and a repeated code stops the load.
  for (std::string& code : std::span(codes).subspan(1)) {
    code = std::string(Trim(code));
    if (!table.try_emplace(code).second)
      throw std::invalid_argument(fmt::format("the translations have two columns for {}", Log::Quoted{code}));
  }

  for (const std::string& line : std::span(lines).subspan(1)) {
    const std::vector<std::string> cells = Split(line, '\t');
    const std::string id(Trim(cells.front()));
    // A cell belongs to the language at the same position in the header: under "id, A, B", the
    // line "hello, x, y" stores x for A and y for B. A short line leaves its remaining languages
    // without that id, and a line with no tab adds nothing.
    for (std::size_t column = 1; column < cells.size(); ++column) {
      if (column >= codes.size())
        throw std::out_of_range(fmt::format("the translations have too many cells for {}", Log::Quoted{id}));
      std::string text(Trim(cells[column]));
      // A hyphen in the table stands for a line break, so a text cannot show a real one. Replacing
      // after the trim keeps breaks at either end of the text.
      std::ranges::replace(text, '-', '\n');
      if (!table[codes[column]].try_emplace(id, std::move(text)).second) {
        throw std::invalid_argument(fmt::format("the translations have two lines for {}", Log::Quoted{id}));
      }
    }
  }
  service.readWhole = true;
}

std::string GetText(const std::string& textId, std::span<const std::string> parameters,
                    const std::optional<std::string>& defaultValue) {
  const Texts& texts = CurrentTexts();
  const auto entry = texts.find(textId);
  // The default is returned as it is, without its placeholders being filled. With no default, the
  // id comes back marked: "play" gives "[W]play".
  if (entry == texts.end()) return defaultValue.value_or("[W]" + textId);

  constexpr std::string_view placeholder = "%s";
  const std::string& source = entry->second;
  std::string text;
  std::size_t from = 0;
  for (const std::string& parameter : parameters) {
    // The search goes through the source and not the result, so a "%s" inside a parameter is not
    // filled in turn. "%s of %s" with 3 and 10 matches at 0 and 6 and gives "3 of 10".
    const std::size_t at = source.find(placeholder, from);
    if (at == std::string::npos) break;
    text.append(source, from, at - from).append(parameter);
    from = at + placeholder.size();
  }
  // Adds the rest after the last match. Placeholders beyond the parameters stay as "%s", and
  // surplus parameters are ignored.
  return text.append(source, from);
}

bool HasText(const std::string& textId) { return CurrentTexts().contains(textId); }

}  // namespace TheGame::Scripts::Localization::LocalizationManager
