/*
 * Runs start-up and level loading inside the test process and checks which level opens, which
 * number is reported and what is left on disk when saves, preferences, scene files or the disk
 * itself are faulty. A load takes several frames: the request returns first, a popup fills its
 * bar, and the new scene comes up beneath it, so the tests run frames or finish the load before
 * they look. Faulty files are put in place before the start or load that reads them. Expected
 * errors are taken out of the log and matched.
 */
#include "platform/assets/scene_loading.h"

#include <algorithm>
#include <climits>

#include <fcntl.h>
#include <fmt/core.h>
#include <nlohmann/json.hpp>
#include <sys/file.h>
#include <unistd.h>

#include "game_shell/scenes/loading_mono.h"
#include "game_shell/scenes/preload.h"
#include "game_shell/shell_fixture.h"
#include "platform/scene/time.h"
#include "platform/storage/preferences.h"

namespace test {
namespace {

using namespace platform;
using namespace testing;
using namespace std::string_literals;
using PelkoGame::UI::LoadingMono;

class SceneLoadingTest : public ShellFixture {
 protected:
  // The result is the entry on screen once the request is over, not the one asked for. After a
  // failed load it is the entry of the scene that stayed. With no level on screen, value() throws
  // and the test fails.
  int EntryPlayedBy(int levelNo) {
    game.OpenLevel(levelNo);
    return EntryOnScreen().value();
  }
};

TEST_F(SceneLoadingTest, AFreshInstallStoresItsVersionAndAsksForLevelOneAfterHalfASecond) {
  Scene::Load("Preload");
  EXPECT_THAT(SavedPreferences(), ContainsRegex(R"("preload_version": ?0)"));
  EXPECT_EQ(Time::TargetFrameRate(), 30);

  // At 30 frames a second, half a second is 15 frames. After 14 nothing may have been asked for,
  // and after 17 it must have been, which leaves a little room for rounding.
  game.RunFrames(14);
  EXPECT_EQ(CustomSceneManager::currentLevelNo, 0);
  game.RunFrames(3);
  EXPECT_EQ(CustomSceneManager::currentLevelNo, 1);
}

TEST_F(SceneLoadingTest, StartUpWritesOverNoPreferencesThatItCouldNotRead) {
  // Only the closing brace is missing, so the text does not parse although each value in it is
  // complete. Adding the brace gives the content that must be saved anew.
  const std::string spoilt = R"({"preload_version": 0, "language_code": "fr", "pelko_login": 1)";
  game.folder.Write("data/preferences.json", spoilt);
  Scene::Load("Preload");
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("preferences.json.unreadable-1")));
  EXPECT_EQ(game.folder.Read("data/preferences.json.unreadable-1"), spoilt);
  EXPECT_EQ(nlohmann::json::parse(SavedPreferences()), nlohmann::json::parse(spoilt + "}")) << "saved anew, whole";
  // This goes past the half second after which level one is requested, so the old values must also
  // outlast what start-up does until then.
  game.RunFrames(17);
  EXPECT_EQ(Preferences::GetString("language_code"), "fr");
  EXPECT_EQ(Preferences::GetInt("pelko_login"), 1);
}

struct SpoiltSave {
  // Becomes part of the test's name, for which GoogleTest takes no spaces or punctuation.
  const char* name;
  // The first occurrence of from is replaced by to. It has to match the saved text exactly,
  // spacing and order included, because replace throws when the text is not found.
  std::string from, to;
  std::string dropped;  // Where.
  bool soundOn;         // A dropped value reads as its default.
};

// The bool tells whether both files are spoilt or just the newer one, player_data_1.
class SpoiltSaveTest : public SceneLoadingTest, public WithParamInterface<std::tuple<SpoiltSave, bool>> {};

TEST_P(SpoiltSaveTest, StartUpGoesOnWithWhatCanBeReadAndSavesOverNothingUnread) {
  const auto& [spoil, bothSpoilt] = GetParam();
  // Eight entries make level 5 play entry 5 directly, as a number within the list does.
  WriteLevels(8);
  PelkoLib::DataManagement::SaveFile saved = PelkoLib::DataManagement::SaveFile::Empty("player_data", 2);
  saved.SetInt("currency", 1000);
  saved.SetInt("last_unlocked_level", 5);
  // The sound is on by default, so saving it as off lets a dropped value be told from one that was
  // read.
  for (const char* flag : {"sound_on", "music_on", "vibration_on", "ads_removed"}) saved.SetBool(flag, false);
  // The first save fills file 0 and the second file 1, so file 1 is the newer.
  saved.Save();
  saved.Save();
  const auto file = [](int index) { return fmt::format("data/Save/player_data/player_data_{}.data", index); };
  std::string texts[2];
  for (const int index : {0, 1}) {
    texts[index] = game.folder.Read(file(index));
    if (index == 0 && !bothSpoilt) continue;
    const auto written = std::filesystem::last_write_time(game.folder.Path() / file(index));
    texts[index].replace(texts[index].find(spoil.from), spoil.from.size(), spoil.to);
    game.folder.Write(file(index), texts[index]);
    // The edit must not make either file look younger than its save, so each keeps the time at
    // which it was saved.
    std::filesystem::last_write_time(game.folder.Path() / file(index), written);
  }
  const auto playsOnWithTheSave = [&](bool soundOn) {
    EXPECT_EQ(EntryOnScreen(), 5);
    EXPECT_EQ(PelkoGame::PlayerData::Currency(), 1000);
    EXPECT_EQ(PelkoGame::PlayerData::SoundOn(), soundOn);
    EXPECT_FALSE(PelkoGame::PlayerData::MusicOn() || PelkoGame::PlayerData::VibrationOn() ||
                 PelkoGame::PlayerData::AdsRemoved());
  };

  game.Boot();
  // With one file spoilt, the whole older one supplies the saved false. With both spoilt, the
  // newer one is read in part, and a sound_on that is itself the dropped value comes out as true.
  playsOnWithTheSave(bothSpoilt ? spoil.soundOn : false);
  const Matcher<std::string> readInPart = AllOf(HasSubstr(file(1) + " is used, without: "), HasSubstr(spoil.dropped));
  if (bothSpoilt) {
    // Both files are first refused as a whole. Only then is the newer one taken for what can be
    // read in it.
    EXPECT_THAT(log.TakeErrors(), ElementsAre("File Corrupted", "File Corrupted", readInPart));
  } else {
    EXPECT_THAT(log.TakeErrors(), ElementsAre("File Corrupted"));
  }
  EXPECT_THAT(log.infos, Contains(AllOf(HasSubstr(file(1) + ": "), HasSubstr(spoil.dropped))));

  // Two saves are needed to replace both files. If only file 1 is spoilt, the first save goes over
  // the whole file 0 without a message, and the second moves file 1 aside.
  PelkoGame::PlayerData::Save();
  PelkoGame::PlayerData::Save();
  const auto movedAside = [&](int index) { return HasSubstr(file(index) + ".unreadable-1 before it is saved over"); };
  if (bothSpoilt) {
    EXPECT_THAT(log.TakeErrors(), ElementsAre(movedAside(0), movedAside(1)));
  } else {
    EXPECT_THAT(log.TakeErrors(), ElementsAre(movedAside(1)));
  }
  for (const int index : {0, 1}) {
    if (index == 1 || bothSpoilt) {
      // The file moved aside must hold the spoilt text unchanged, so that nothing in it is lost
      // for good.
      EXPECT_EQ(game.folder.Read(file(index) + ".unreadable-1"), texts[index]);
    }
  }

  game.Restart();
  game.Boot();
  // The new files are whole but hold the values as they were read, so a sound_on that was dropped
  // stays at its default after the restart.
  playsOnWithTheSave(bothSpoilt ? spoil.soundOn : false);
}

// Five faults, each in one file and in both, make ten tests. The text with the NUL byte needs the
// s suffix: built from a plain literal, the string would end at that byte and lack the rest.
INSTANTIATE_TEST_SUITE_P(
    Saves, SpoiltSaveTest,
    Combine(Values(SpoiltSave{"AStringForABool", R"("values":[false,false,false,false])",
                              R"("values":["yes",false,false,false])", "stringBoolSerializedDic['sound_on']", true},
                   SpoiltSave{"ATableMissing", R"("stringBoolListSerializedDic":{"keys":[],"values":[]},)", "",
                              "stringBoolListSerializedDic: it is missing", false},
                   SpoiltSave{"AKeyWithoutAValue", R"(["currency","last_unlocked_level"])",
                              R"(["currency","last_unlocked_level","stars"])",
                              "stringIntSerializedDic['stars']: no value is stored for it", false},
                   SpoiltSave{"ANulByteAndMore", R"("fileName":"player_data"})",
                              "\"fileName\":\"player_data\"}\0{\"the rest\": \"...\"}"s,
                              "the document: a NUL byte stands at byte", false},
                   SpoiltSave{"AMemberGivenTwice", R"("fileName":"player_data")",
                              R"("fileName":"player_data","stringIntSerializedDic":{"keys":[],"values":[]})",
                              "stringIntSerializedDic: it is given more than once", false}),
            Bool()),
    [](const auto& info) {
      // Gives names such as ATableMissingInBoth and ATableMissingInTheNewer.
      return std::string(std::get<0>(info.param).name) + (std::get<1>(info.param) ? "InBoth" : "InTheNewer");
    });

TEST_F(SceneLoadingTest, WhileAnotherGameHoldsTheDataFolderStartUpSaysSoAndTouchesNothing) {
  const std::filesystem::path folder = game.folder.Path() / "data";
  const std::string unreadable = R"({"preload_version": 3)";
  game.folder.Write("data/preferences.json", unreadable);
  // A flock belongs to the opened file, not to the process, so a lock taken here shuts out the
  // game in this same process just as another program's would.
  const int otherGame = open((folder / "game.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
  ASSERT_EQ(flock(otherGame, LOCK_EX | LOCK_NB), 0);

  Scene::Load("Preload");
  // Far more frames than the half second after which a start would normally request a level.
  game.RunFrames(60);
  const std::string message = "Another game is running on the data folder " + folder.string() +
                              ". Close it, or give this one a folder of its own.";
  EXPECT_THAT(log.TakeErrors(),
              UnorderedElementsAre(message, AllOf(HasSubstr("preferences.json is unreadable and stays as it is"),
                                                  HasSubstr("another game is running on the data folder"))));
  EXPECT_EQ(Scene::FindFirst<PelkoGame::Preload>()->message->Text(), message);
  EXPECT_EQ(CustomSceneManager::currentLevelNo, 0) << "no level opens";
  EXPECT_EQ(game.folder.Read("data/preferences.json"), unreadable);
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
  // Just the two files that the test itself made: no save was written and no copy moved aside.
  EXPECT_THAT(names, UnorderedElementsAre("game.lock", "preferences.json"));

  // Closing the file gives up the lock. The same unreadable preferences are now moved aside and
  // written anew, which shows that the lock alone had held start-up back.
  close(otherGame);
  game.Restart();
  game.Boot();
  EXPECT_EQ(EntryOnScreen(), 1);
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("preferences.json.unreadable-1")));
  EXPECT_EQ(game.folder.Read("data/preferences.json.unreadable-1"), unreadable);
  EXPECT_THAT(SavedPreferences(), ContainsRegex(R"("preload_version": ?0)"));
}

TEST_F(SceneLoadingTest, AFailureToLogStopsNoStart) {
  CustomSceneManager::SetLastUnlockedLevel(3);
  PelkoGame::PlayerData::Save();
  PelkoGame::PlayerData::Save();
  // The spoilt newer file gives start-up something to log, and level 3 then has to come from the
  // older file.
  game.folder.Write("data/Save/player_data/player_data_1.data", "spoilt");
  game.Restart();
  // Every message now throws, so the kept sink is put back before the checks.
  const Log::Sink kept = Log::SetSink([](Log::Level, std::string_view) { throw std::bad_alloc(); });
  game.Boot();
  Log::SetSink(kept);
  EXPECT_EQ(EntryOnScreen(), 3);
}

TEST_F(SceneLoadingTest, StartUpOpensTheSavedLevelButNoneBelowOne) {
  for (const auto& [saved, opened] : {std::pair{3, 3}, {0, 1}, {-5, 1}}) {
    CustomSceneManager::SetLastUnlockedLevel(saved);
    game.Boot();
    EXPECT_EQ(EntryOnScreen(), opened) << saved;
  }
}

TEST_F(SceneLoadingTest, StartUpOutlivesPreferencesThatCannotBeSaved) {
  // A stored version of 0 would leave start-up nothing to write. With 5 it has to save its own,
  // and that is the save that fails.
  Preferences::SetInt("preload_version", 5);
  PelkoGame::PlayerData::Load();
  BreakTheDisk();
  game.Boot();
  EXPECT_EQ(EntryOnScreen(), 1);
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("Saving")));
}

TEST_F(SceneLoadingTest, TheBarOnlyRisesAndIsFullBeforeThePopupGoes) {
  CustomSceneManager::LoadLevelScene(2);
  std::vector<float> fills;
  int framesOverNewScene = 0;
  // A frame runs before each look, and the loop ends with the first frame that finds no popup.
  for (game.RunFrames(); const auto popup = Scene::FindFirst<LoadingMono>(); game.RunFrames()) {
    // Stops the test if the popup never goes.
    ASSERT_LT(fills.size(), 60u);
    fills.push_back(popup->bar->FillAmount());
    EXPECT_EQ(popup->canvas->SortingOrder(), 10);
    // Up to a quarter of the bar the old scene is still there; above that, the new one is.
    EXPECT_EQ(fills.back() > 0.25f, EntryOnScreen() == 2);
    framesOverNewScene += EntryOnScreen() == 2;
  }
  ASSERT_FALSE(fills.empty());
  EXPECT_EQ(fills.front(), 0);
  EXPECT_EQ(fills.back(), 1);
  EXPECT_TRUE(std::ranges::is_sorted(fills));
  EXPECT_NEAR(framesOverNewScene, 15, 1);
  EXPECT_FALSE(game.IsLoading());
}

// Once the numbers run past the list, only the entries from firstEntry on are played. Pool{8, 4}
// plays 1 to 7 as they stand and then goes round 4, 5, 6 and 7.
struct Pool {
  int listLength;
  int firstEntry;
};

class LevelPoolTest : public SceneLoadingTest, public WithParamInterface<Pool> {};

TEST_P(LevelPoolTest, NumbersPastTheListGoRoundItsLaterEntriesInAFixedOrder) {
  const auto [length, first] = GetParam();
  WriteLevels(length);
  const auto playRound = [&, size = length - first](int from) {
    std::vector<int> entries;
    for (int i = 0; i < size; ++i) entries.push_back(EntryPlayedBy(from + i));
    return entries;
  };
  EXPECT_EQ(EntryPlayedBy(length - 1), length - 1);

  std::vector<int> round = playRound(length);
  // For Pool{8, 4} a round has 4 levels: the first covers numbers 8 to 11 and the next starts at 2
  // * 8 - 4 = 12. Both must give the same order, and so must the first one again after Init.
  EXPECT_EQ(playRound(2 * length - first), round);
  CustomSceneManager::Init();
  EXPECT_EQ(playRound(length), round);

  std::ranges::sort(round);
  // Sorted, the round must count up from firstEntry without gaps, so each later entry is played
  // exactly once.
  for (int expected = first; const int entry : round) EXPECT_EQ(entry, expected++);
}

INSTANTIATE_TEST_SUITE_P(Lists, LevelPoolTest, Values(Pool{1, 0}, Pool{8, 4}, Pool{25, 10}));

TEST_F(SceneLoadingTest, UnlockingNeverGoesBackAndStopsAtTheLargestNumber) {
  CustomSceneManager::SetLastUnlockedLevel(7);
  // With 7 unlocked, playing 3 leaves it at 7 and playing 7 makes it 8. At INT_MAX the number
  // stays, because one more would overflow an int.
  for (const auto& [played, unlocked] : {std::pair{3, 7}, {7, 8}, {INT_MAX, INT_MAX}}) {
    CustomSceneManager::currentLevelNo = played;
    CustomSceneManager::UnlockNextLevel();
    EXPECT_EQ(Saved().GetInt("last_unlocked_level", 0), unlocked);
  }
  CustomSceneManager::LoadNextLevel();
  FinishLoading();
  EXPECT_THAT(Reports(), ElementsAre("level_started 2147483647"));
}

TEST_F(SceneLoadingTest, AFailedRequestChangesNothing) {
  EntryPlayedBy(1);
  EXPECT_THROW(CustomSceneManager::LoadLevelScene(-1), std::out_of_range);
  EXPECT_FALSE(game.IsLoading());
  EXPECT_EQ(CustomSceneManager::currentLevelNo, 1);

  game.WriteAsset("Level2.json", "{ cut short");
  // The broken file comes to light during the load and not at the request, so nothing is thrown,
  // and entry 1 stays on screen.
  EXPECT_EQ(EntryPlayedBy(2), 1);
  EXPECT_EQ(CustomSceneManager::currentLevelNo, 1);
  EXPECT_FALSE(Scene::FindFirst<LoadingMono>());
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("Level2")));
}

TEST_F(SceneLoadingTest, ARequestDuringALoadIsRefusedSoTheNumberNamesTheSceneOnScreen) {
  game.WriteAsset("Level3.json", "{ cut short");
  EntryPlayedBy(1);
  // The first load succeeds, then the first load fails; the second request is refused either way.
  for (const auto& [first, second] : {std::pair{2, 3}, {3, 1}}) {
    SCOPED_TRACE(first);
    // Leaves just this round's messages for Reports to look at.
    log.infos.clear();
    EXPECT_TRUE(CustomSceneManager::LoadLevelScene(first));
    EXPECT_FALSE(CustomSceneManager::LoadLevelScene(second));
    EXPECT_THAT(log.warnings, ElementsAre(HasSubstr(fmt::format("Level{} is not loaded", second))));
    log.warnings.clear();
    FinishLoading();
    EXPECT_EQ(EntryOnScreen(), 2);
    EXPECT_EQ(CustomSceneManager::currentLevelNo, 2);
    EXPECT_EQ(Reports(), first == 2 ? std::vector<std::string>{"level_started 2"} : std::vector<std::string>());
  }
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("Level3")));
  EXPECT_EQ(EntryPlayedBy(1), 1) << "once a load has ended, the next goes through";
}

TEST_F(SceneLoadingTest, NothingLoadsFromAnEmptyList) {
  WriteLevels(0);
  EXPECT_THROW(CustomSceneManager::LoadLevelScene(1), std::out_of_range);
}

TEST_F(SceneLoadingTest, NothingLoadsWithoutAProperPopup) {
  // The text is valid JSON but holds no LoadingMono. The level is then not loaded either, although
  // its own file is in order.
  game.WriteAsset("LoadingPopup.json", "{}");
  CustomSceneManager::LoadLevelScene(1);
  FinishLoading();
  EXPECT_EQ(EntryOnScreen(), std::nullopt);
  EXPECT_EQ(CustomSceneManager::currentLevelNo, 0);
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("LoadingMono")));
}

TEST_F(SceneLoadingTest, ALevelOrderRearrangesTheListUnlessItIsMalformed) {
  const auto listFor = [](const char* order) {
    // The list is set up afresh each time, so no order carries over from the call before.
    CustomSceneManager::Init();
    CustomSceneManager::changedLevelOrder = order;
    const auto list = CustomSceneManager::LoadLevelList();
    return std::vector<std::string>(list->levels.begin(), list->levels.end());
  };
  // Entry 0 is left empty because the order begins with level 1. Level 1 becomes Level3, the 9
  // names nothing in a list of four and leaves a gap, and level 3 becomes Level0.
  EXPECT_THAT(listFor("3,9,0"), ElementsAre("", "Level3", "", "Level0"));
  // A single bad item voids the whole order, whether empty, not a number, negative or too large
  // for an int.
  for (const char* order : {"", "1,,2", "1,x", "1,-2", "99999999999"}) {
    EXPECT_THAT(listFor(order), ElementsAre("Level0", "Level1", "Level2", "Level3")) << order;
  }
}

}  // namespace
}  // namespace test
