/*
 * Checks how the translation table is read and looked up, first with small tables that the tests
 * write themselves, then with the game's own table in nine languages. A test writes a table, sets
 * the device's or the stored language, and lets the first GetText read the table. What was read
 * outlives that lookup, so a later table is followed by Load() and the order of steps matters.
 * Faults are judged by the exception and by what can still be looked up afterwards.
 */
#include "game_shell/localization/localization_manager.h"
#include "game_shell/screens/screen_comps.h"
#include "game_shell/shell_fixture.h"
#include "game_shell/text_parsing.h"
#include "platform/assets/scene_loading.h"
#include "platform/input/device.h"
#include "platform/storage/preferences.h"
#include "platform/text/text_label.h"

namespace test {
namespace {

using namespace platform;
using namespace TheGame::Scripts::Localization::LocalizationManager;
using namespace testing;

class LocalizationTest : public ShellFixture {
 protected:
  void WriteTable(std::string_view table) { game.WriteAsset("Translations.txt", table); }
};

TEST_F(LocalizationTest, FollowsTheSystemsLanguageUntilOneIsStored) {
  // The table is untidy on purpose: padded names, mixed line ends, an empty line and a line
  // without a tab. Names are trimmed and the odd lines skipped, so " HELLO " is found as "HELLO".
  WriteTable("id\t en \tfr\r\n\nno tab\n HELLO \tHello-World\tBonjour\r\nSHORT\tOnly English\n");
  Device::Get().language = SystemLanguage::French;
  EXPECT_EQ(GetText("HELLO"), "Bonjour");
  // SHORT has no French cell. The lookup marks the missing id with [W] and does not borrow the
  // English text.
  EXPECT_EQ(GetText("SHORT"), "[W]SHORT");
  EXPECT_EQ(GetText("hello", {}, "fallback"), "fallback");
  EXPECT_FALSE(HasText("no tab"));
  // Following the system's language stores nothing, so a later change of the system's language
  // would still be followed.
  EXPECT_EQ(Preferences::GetString("language_code"), "");

  SetLanguageCode(English);
  // A hyphen in a cell becomes a line break.
  EXPECT_EQ(GetText("HELLO"), "Hello\nWorld");
  EXPECT_TRUE(HasText("SHORT"));
  // One entry for all the lookups above: changing the language does not read the table again.
  EXPECT_THAT(log.infos, ElementsAre("Localization Manager is Loading"));
}

TEST_F(LocalizationTest, ALanguageThatTheTableLacksIsReplacedByEnglishForGood) {
  WriteTable("id\ten\nHELLO\tHello");
  Device::Get().language = SystemLanguage::Japanese;
  EXPECT_EQ(GetText("HELLO"), "Hello");
  EXPECT_TRUE(HasText("HELLO"));
  // Exactly one warning for two lookups, because the first one already put English in place of
  // Japanese.
  EXPECT_THAT(log.warnings, ElementsAre("Missing Language Code: False ja"));
  EXPECT_THAT(SavedPreferences(), ContainsRegex(R"("language_code": ?"en")"));
}

TEST_F(LocalizationTest, ATableThatCannotBeReadLeavesTheStoredLanguageAlone) {
  SetLanguageCode(French);
  Preferences::Save();
  WriteTable("");
  EXPECT_THROW(GetText("A"), std::out_of_range);
  // The second "en" column stops the reading inside the header, so neither the "fr" column nor the
  // line for A is reached.
  WriteTable("id\ten\ten\tfr\nA\tone\tone\tun");
  EXPECT_THROW(Load(), std::invalid_argument);
  EXPECT_EQ(GetText("A"), "[W]A") << "English stands in for the column that the fault cut off";
  // Only a table read to its end may replace the stored language. Otherwise a passing fault would
  // cost the player their choice, and the sound table below would not give "un".
  EXPECT_EQ(LanguageCode(), French);
  EXPECT_THAT(SavedPreferences(), ContainsRegex(R"("language_code": ?"fr")"));
  EXPECT_THAT(log.warnings, IsEmpty());

  WriteTable("id\ten\tfr\nA\tone\tun");
  Load();
  EXPECT_EQ(GetText("A"), "un");
}

TEST_F(LocalizationTest, ThePlaceholdersTakeTheParametersInTurnAndWhatTheyHoldStays) {
  WriteTable("id\ten\nT\tA %s B %s C");
  const auto filled = [](std::vector<std::string> parameters) { return GetText("T", parameters); };
  EXPECT_EQ(filled({"P", "Q", "surplus"}), "A P B Q C");
  // The hyphen of a parameter stays, unlike one in the table, and a placeholder without a
  // parameter is left as it is.
  EXPECT_EQ(filled({"P-1"}), "A P-1 B %s C");
  // The search goes on behind the inserted text. If it started over, Q would land in the first
  // place and give "A Q B %s C".
  EXPECT_EQ(filled({"%s", "Q"}), "A %s B Q C");
  EXPECT_EQ(filled({"%", "s"}), "A % B s C");
}

TEST_F(LocalizationTest, AFaultStopsTheLoadAndWhatWasReadStaysInUse) {
  WriteTable("id\ten\nA\tfirst\nA\tsecond\nB\tlate");
  EXPECT_THROW(GetText("A"), std::invalid_argument);
  // The failed load is not tried again by this lookup, and the first of the two lines for A is
  // kept.
  EXPECT_EQ(GetText("A"), "first");
  EXPECT_FALSE(HasText("B"));

  WriteTable("id\ten\nA\tone\ttoo many");
  EXPECT_THROW(Load(), std::out_of_range);
  WriteTable("id\tfr\nA\tun");
  Load();
  // Load() accepts a table without English. The lookup throws, since there is no column left to
  // fall back on.
  EXPECT_THROW(GetText("A"), std::out_of_range);
}

TEST_F(LocalizationTest, TheLogEscapesWhatItQuotesOfTheStoredLanguageAndTheTable) {
  WriteTable("id\ten\nHELLO\tHello");
  SetLanguageCode("\x1b]0;TITLE\x07");
  EXPECT_EQ(GetText("HELLO"), "Hello");
  // In the raw string \x1b is four plain characters, whereas the stored code holds the one control
  // byte, which a terminal would obey.
  EXPECT_THAT(log.warnings, ElementsAre(R"(Missing Language Code: False \x1b]0;TITLE\x07)"));

  const std::pair<const char*, const char*> faults[] = {
      {"id\ten\t\x1b[2J\t\x1b[2J\n", R"(the translations have two columns for \x1b[2J)"},
      {"id\ten\n\x1b[2JA\tone\n\x1b[2JA\ttwo", R"(the translations have two lines for \x1b[2JA)"},
      {"id\ten\n\x1b[2JA\tone\ttoo many", R"(the translations have too many cells for \x1b[2JA)"},
  };
  for (const auto& [table, fault] : faults) {
    WriteTable(table);
    // The faults differ in type, invalid_argument for duplicates and out_of_range for surplus
    // cells, so they are caught by their common base.
    EXPECT_THAT([] { Load(); }, ThrowsMessage<std::exception>(StrEq(fault)));
  }
}

TEST_F(LocalizationTest, ALabelIsTranslatedBeforeItsFirstFrame) {
  WriteTable("id\ten\nT\tHello %s");
  game.OpenScene(R"({ "rect": {}, "behaviours": { "Canvas": {} }, "children": [
    { "rect": {}, "behaviours": { "Label": {}, "TextLocalizationMono": { "textId": "T", "parameters": ["you"] } } },
    { "rect": {}, "behaviours": { "Label": {}, "StyledTextUILocalizationMono": {} } },
    { "behaviours": { "WorldLabel": {}, "StyledTextLocalizationMono": { "textId": "T" } } } ] })");
  std::vector<std::string> texts;
  for (const auto label : Scene::FindAll<TextLabel>()) texts.push_back(label->Text());
  // The second label names no textId and shows the mark for the id TEST; the third has no
  // parameters and keeps its placeholder.
  EXPECT_THAT(texts, ElementsAre("Hello you", "[W]TEST", "Hello %s"));
}

using Language = std::pair<SystemLanguage, const char*>;

/// The game's own table, on the game's own screens.
class LanguageTest : public ShellFixture, public WithParamInterface<Language> {
 protected:
  // Runs before the test's body, and so before the first lookup settles on a language.
  LanguageTest() { Device::Get().language = GetParam().first; }

  static void ExpectEveryLabelLegible() {
    for (const auto label : Scene::FindAll<TextLabel>()) {
      EXPECT_THAT(label->Text(), Not(HasSubstr("[W]")));
      EXPECT_FALSE(label->HasMissingGlyphs()) << label->Text();
      EXPECT_FALSE(label->Overflows()) << label->Text();
    }
  }
};

TEST_P(LanguageTest, HasEveryTextAndEveryScreenIsLegible) {
  const std::vector<std::string> lines = PelkoGame::Split(TranslationText(), '\n');
  for (const std::string& line : std::span(lines).subspan(1)) {
    if (!line.empty()) {
      // The empty fallback turns a missing text into a failure; without it the lookup would return
      // the [W] mark, which is not empty.
      EXPECT_THAT(GetText(PelkoGame::Split(line, '\t').front(), {}, ""), Not(IsEmpty())) << line;
    }
  }
  // Had the table lacked this language, English would have stood in and the loop above could have
  // passed all the same.
  EXPECT_EQ(LanguageCode(), GetParam().second);

  Scene::Load("Preload");
  game.RunFrames();
  ExpectEveryLabelLegible();
  StartLevel(1234, R"({ "template": "Ui/StartScreen" }, { "template": "LoadingPopup" },
                      { "template": "Ui/LevelCompletePopup" }, { "template": "Ui/LevelFailedPopup" })");
  ExpectEveryLabelLegible();
}

constexpr std::array languages{Language{SystemLanguage::English, "en"},
                               Language{SystemLanguage::French, "fr"},
                               Language{SystemLanguage::Japanese, "ja"},
                               Language{SystemLanguage::Chinese, "zh-CN"},
                               Language{SystemLanguage::ChineseTraditional, "zh-TW"},
                               Language{SystemLanguage::German, "de"},
                               Language{SystemLanguage::Spanish, "es"},
                               Language{SystemLanguage::Russian, "ru"},
                               Language{SystemLanguage::Turkish, "tr"}};
INSTANTIATE_TEST_SUITE_P(Nine, LanguageTest, ValuesIn(languages));

}  // namespace
}  // namespace test
