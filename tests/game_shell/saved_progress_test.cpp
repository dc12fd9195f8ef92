#include <csignal>
#include <cstdlib>
#include <fstream>
#include <random>
#include <thread>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "game_shell/collectibles/collectible_comps.h"
#include "game_shell/player_data.h"
#include "game_shell/scenes/custom_scene_manager.h"
#include "game_shell/text_parsing.h"
#include "platform/scene/scene.h"
#include "platform/ui/label.h"
#include "support/game/busiest_level.h"
#include "support/log_capture.h"
#include "support/sanitizers.h"

namespace test {
namespace {

using namespace PelkoGame;
using namespace testing;
using SceneManagement::CustomSceneManager;

const std::string openMenu = "press 50 54\nrelease\nwait 10\n";
const std::string switchSound = "press 148 472\nrelease\n";

/// The real program, started more than once on one data folder.
class SavedProgressTest : public Test {
 protected:
  pid_t Start(std::string_view script) {
    const std::string command = fmt::format("exec '{}' --headless --data-dir '{}' --script '{}' 2> '{}'",
                                            (BinaryDir() / "cable-puzzle").string(), dataFolder.string(),
                                            files.Write("script", script).string(), (files.Path() / "log").string());
    const pid_t process = fork();
    if (process < 0) throw std::runtime_error("cannot start the program");
    if (process == 0) _exit(execl("/bin/sh", "sh", "-c", command.c_str(), nullptr));
    return process;
  }

  /// Returns the lines of the log.
  std::vector<std::string> AwaitEnd(pid_t process, int expectedStatus) {
    int status = -1;
    wait4(process, &status, 0, &usage);
    EXPECT_EQ(status, expectedStatus) << files.Read("log");
    return Split(Trim(files.Read("log")), '\n');
  }

  std::vector<std::string> Run(std::string_view script) { return AwaitEnd(Start(script), 0); }

  /// Up to the end screen, or on through its Continue button.
  static std::string TutorialWithoutPictures(bool pressContinue = true) {
    std::ifstream file(SourceDir() / "scripts/tutorial.script");
    std::string script;
    for (std::string line; std::getline(file, line);) {
      if (!pressContinue && line == "shot 09-complete.png") break;
      if (!line.starts_with("shot")) script += line + '\n';
    }
    return script;
  }

  int SavedCurrency() const {
    const platform::Engine engine({.data = dataFolder});
    return PlayerData::Currency();
  }

  LogCapture ownLog;
  TempDir data;
  TempDir files;
  std::filesystem::path dataFolder = data.Path();
  rusage usage{};  // Of the run that ended last.
};

TEST_F(SavedProgressTest, ASecondStartGoesOnWhereTheFirstLeftOff) {
  EXPECT_THAT(Run(TutorialWithoutPictures() + openMenu + switchSound),
              ElementsAre("info: Localization Manager is Loading", "info: Number of Components:58",
                          "info: Number of Tags:8", "info: analytics: level_started 1",
                          "info: analytics: level_completed 1", "info: analytics: level_started 2"));
  EXPECT_EQ(Run("wait 60").back(), "info: analytics: level_started 2");

  RunningGame game(data.Path());
  game.Boot();
  const auto counter = platform::Scene::FindFirst<Collectibles::CollectibleUICompSerialized>();
  EXPECT_GE(PlayerData::Currency(), 60);
  EXPECT_EQ(counter->component.collectibleText->Text(), std::to_string(PlayerData::Currency()));
  EXPECT_FALSE(PlayerData::SoundOn());
  EXPECT_TRUE(PlayerData::MusicOn());
  EXPECT_TRUE(PlayerData::VibrationOn());
}

TEST_F(SavedProgressTest, APlayerWhoLeavesFromTheEndScreenKeepsTheMoneyThatContinueWouldHaveBanked) {
  Run(TutorialWithoutPictures());
  const int banked = SavedCurrency();
  ASSERT_GT(banked, 0);

  using namespace std::chrono_literals;
  dataFolder = files.Path() / "left";
  std::filesystem::remove(files.Path() / "log");  // The first run's, which the shell empties only once it runs.
  const pid_t process = Start(TutorialWithoutPictures(false) + "wait 100000000\n");
  const auto ended = [&] { return files.Read("log").find("level_completed 1") != std::string::npos; };
  for (int naps = 0; !ended() && naps < 60'000; ++naps) std::this_thread::sleep_for(1ms);
  std::this_thread::sleep_for(200ms);
  kill(process, SIGKILL);
  EXPECT_EQ(AwaitEnd(process, SIGKILL).back(), "info: analytics: level_completed 1");
  EXPECT_EQ(SavedCurrency(), banked);
  EXPECT_EQ(Run("wait 60").back(), "info: analytics: level_started 2");
}

TEST_F(SavedProgressTest, WhenTheNewestSaveIsCutShortTheOlderOneOpens) {
  {
    const RunningGame game(data.Path());
    for (const int levelNo : {3, 4}) {
      CustomSceneManager::SetLastUnlockedLevel(levelNo);
      PlayerData::Save();
    }
  }
  const std::filesystem::path newest = data.Path() / "Save/player_data/player_data_1.data";
  std::filesystem::resize_file(newest, std::filesystem::file_size(newest) / 2);

  const std::vector<std::string> log = Run("wait 60");
  EXPECT_THAT(log, Contains(HasSubstr("File Corrupted")).Times(1));
  EXPECT_EQ(log.back(), "info: analytics: level_started 3");
}

TEST_F(SavedProgressTest, KilledBetweenMovingASaveThatDoesNotReadWholeAsideAndSavingItLosesNothing) {
  using namespace std::chrono_literals;
  namespace fs = std::filesystem;
  {
    const platform::Engine engine({.data = dataFolder});
    CustomSceneManager::SetLastUnlockedLevel(3);
    PlayerData::SetCurrency(1000);
    PlayerData::Save();
    PlayerData::Save();
  }
  const fs::path folder = dataFolder / "Save/player_data";
  for (const char* name : {"player_data_0.data", "player_data_1.data"}) {
    const std::string missing = R"("stringBoolListSerializedDic":{"keys":[],"values":[]},)";
    std::string text = files.Read(folder / name);
    const auto written = fs::last_write_time(folder / name);
    files.Write(folder / name, text.erase(text.find(missing), missing.size()));
    fs::last_write_time(folder / name, written);
  }
  // The save waits for a reader of its temporary file, which never comes.
  ASSERT_EQ(mkfifo((folder.string() + ".tmp").c_str(), 0600), 0);
  const pid_t process = Start("wait 60\n" + openMenu + switchSound + "wait 100000000\n");
  for (int naps = 0; !fs::exists(folder / "player_data_0.data.unreadable-1") && naps < 60'000; ++naps) {
    std::this_thread::sleep_for(1ms);
  }
  std::this_thread::sleep_for(100ms);
  kill(process, SIGKILL);
  EXPECT_THAT(AwaitEnd(process, SIGKILL),
              Contains(HasSubstr("player_data_0.data.unreadable-1 before it is saved over")));
  fs::remove(folder.string() + ".tmp");

  EXPECT_EQ(Run("wait 60").back(), "info: analytics: level_started 3");
  EXPECT_EQ(SavedCurrency(), 1000);
  ownLog.TakeErrors();
}

TEST_F(SavedProgressTest, KilledWhileItKeepsSavingItStartsAgainWithItsProgress) {
  using namespace std::chrono_literals;
  Run(TutorialWithoutPictures());
  const int earned = SavedCurrency();
  ASSERT_GT(earned, 0);

  std::string keepSaving = "wait 60\n" + openMenu;
  for (int i = 0; i < 5000; ++i) keepSaving += switchSound;
  const auto lastSaved = [&] {
    return std::filesystem::last_write_time(dataFolder / "Save/player_data/player_data_0.data");
  };

  std::mt19937 random(1);
  for (int kills = 0; kills < (sanitized ? 5 : 100) && !HasFailure(); ++kills) {
    const auto before = lastSaved();
    const pid_t process = Start(keepSaving);
    for (int naps = 0; lastSaved() == before && naps < 60'000; ++naps) std::this_thread::sleep_for(1ms);
    std::this_thread::sleep_for(random() % 5000 * 1us);
    kill(process, SIGKILL);

    EXPECT_THAT(AwaitEnd(process, SIGKILL), AllOf(Each(StartsWith("info: ")), Contains(EndsWith("level_started 2"))));
    EXPECT_NE(lastSaved(), before);
    EXPECT_EQ(SavedCurrency(), earned);
    EXPECT_THAT(ownLog.errors, IsEmpty());
  }
  EXPECT_EQ(Run("wait 60").back(), "info: analytics: level_started 2");
}

TEST_F(SavedProgressTest, WithAFolderThatCannotBeWrittenItSaysSoAndPlaysOn) {
  dataFolder = data.Write("file", "") / "folder";  // Unlike a folder's permissions, this stops root too.
  std::vector<std::string> log = Run(TutorialWithoutPictures() + openMenu + switchSound);

  EXPECT_THAT(log, Contains("info: analytics: level_started 2"));
  std::erase_if(log, [](const std::string& line) { return !line.starts_with("error: "); });
  EXPECT_THAT(log, ElementsAre(HasSubstr("Saving the preferences"), HasSubstr("Saving the progress"),
                               HasSubstr("Saving the money"), HasSubstr("Saving the settings")));
  EXPECT_THAT(log, Each(HasSubstr(dataFolder.string())));
}

TEST_F(SavedProgressTest, AHeadlessRunOfTheBusiestLevelStaysUnderSixtyMegabytes) {
  if (sanitized) GTEST_SKIP() << "the sanitizers' own memory would count";
  {
    const platform::Engine engine({.data = dataFolder});
    CustomSceneManager::SetLastUnlockedLevel(busiestLevel);
    PlayerData::Save();
  }
  EXPECT_EQ(Run("wait 1800").back(), fmt::format("info: analytics: level_started {}", busiestLevel));
  RecordProperty("peakKilobytes", static_cast<int>(usage.ru_maxrss));
  EXPECT_LT(usage.ru_maxrss * 1024, 60'000'000);
}

}  // namespace
}  // namespace test
