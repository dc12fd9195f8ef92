/*
 * Starts the built cable-puzzle program headless as a child process and checks what later starts
 * find in its data folder after normal ends, kills and failed writes. Script files drive the
 * child, its log lines come back from standard error, and saved values are read in this process by
 * an engine opened on the same folder. One folder serves one game at a time, so the tests close
 * their own engine before they start a child and await that child before they read. Starts made
 * through the fixture's own folder share one script file and one log, which each new start
 * replaces.
 */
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
#include "platform/storage/preferences.h"
#include "platform/ui/label.h"
#include "support/file_growth.h"
#include "support/game/busiest_level.h"
#include "support/log_capture.h"
#include "support/sanitizers.h"

namespace test {
namespace {

using namespace PelkoGame;
using namespace testing;
using SceneManagement::CustomSceneManager;

// The wait gives the menu time to finish moving, because clicks made meanwhile are ignored and a
// script that goes on with switchSound would lose its press.
const std::string openMenu = "press 50 54\nrelease\nwait 10\n";
// With the menu open, each press flips the sound setting and saves it. One press on a fresh folder
// leaves the sound off, and thousands in a row keep the program saving.
const std::string switchSound = "press 148 472\nrelease\n";

/// The real program, started more than once on one data folder.
class SavedProgressTest : public Test {
 protected:
  // The shell is there for the redirection, and exec then replaces it with the program. The
  // returned process id is therefore the program's own: a kill reaches the game and not a shell
  // around it, and the awaited status is the game's.
  pid_t Start(std::string_view script) {
    const std::string command = fmt::format("exec '{}' --headless --data-dir '{}' --script '{}' 2> '{}'",
                                            (BinaryDir() / "cable-puzzle").string(), dataFolder.string(),
                                            files.Write("script", script).string(), (files.Path() / "log").string());
    const pid_t process = fork();
    if (process < 0) throw std::runtime_error("cannot start the program");
    // If the shell cannot be started, the child must leave at once. Returning would let a second
    // copy of the test run go on.
    if (process == 0) _exit(execl("/bin/sh", "sh", "-c", command.c_str(), nullptr));
    return process;
  }

  /// Returns the lines of the log.
  std::vector<std::string> AwaitEnd(pid_t process, int expectedStatus) {
    // No expected status is -1, so a wait that fails cannot pass for a clean end.
    int status = -1;
    // Unlike waitpid, this also fills in the resources used by this one child, which the memory
    // test reads after Run.
    wait4(process, &status, 0, &usage);
    // This is the raw wait status, not an exit code: 0 means that the program exited with 0, and
    // the bare signal number means that the signal ended it.
    EXPECT_EQ(status, expectedStatus) << files.Read("log");
    return Split(Trim(files.Read("log")), '\n');
  }

  std::vector<std::string> Run(std::string_view script) { return AwaitEnd(Start(script), 0); }

  /// While another run goes on, with a log of its own.
  std::vector<std::string> RunAlongside(std::string_view script) {
    // The other run is still writing to the log in the shared folder, and a second redirection to
    // that path would empty it.
    TempDir own;
    const std::string command = fmt::format("exec '{}' --headless --data-dir '{}' --script '{}' 2> '{}'",
                                            (BinaryDir() / "cable-puzzle").string(), dataFolder.string(),
                                            own.Write("script", script).string(), (own.Path() / "log").string());
    EXPECT_EQ(std::system(command.c_str()), 0);
    return Split(Trim(own.Read("log")), '\n');
  }

  /// Where no file may grow: the first write to a file kills the program, as SIGXFSZ does unless it is caught. Its log
  /// goes through a pipe, which is no file.
  std::vector<std::string> RunWhereNoFileMayGrow(std::string_view script, int& status) {
    // The script has to be written before the fork, while files may still grow. The limit is set
    // in the child alone, so this process can go on writing.
    const std::string program = (BinaryDir() / "cable-puzzle").string(), folder = dataFolder.string(),
                      scriptFile = files.Write("script", script).string();
    int log[2];
    if (pipe(log) != 0) throw std::runtime_error("cannot make a pipe");
    const pid_t process = fork();
    if (process < 0) throw std::runtime_error("cannot start the program");
    if (process == 0) {
      dup2(log[1], STDERR_FILENO);
      KillAtTheFirstFileGrowth();
      execl(program.c_str(), program.c_str(), "--headless", "--data-dir", folder.c_str(), "--script",
            scriptFile.c_str(), nullptr);
      // A program that could not be started thus counts as exited, not as killed by a signal, and
      // the caller's check of the status fails.
      _exit(127);
    }
    // As long as this process holds a writing end, the read below never sees the end of the pipe
    // and would hang after the child is gone.
    close(log[1]);
    std::string text;
    char buffer[4096];
    // The pipe is emptied before the wait. The other way round, a child with more to log than the
    // pipe holds would block on writing while this process waited for it to end.
    for (ssize_t count; (count = read(log[0], buffer, sizeof buffer)) > 0;) text.append(buffer, count);
    close(log[0]);
    waitpid(process, &status, 0);
    return Split(Trim(text), '\n');
  }

  /// Up to the end screen, or on through its Continue button.
  static std::string TutorialWithoutPictures(bool pressContinue = true) {
    std::ifstream file(SourceDir() / "scripts/tutorial.script");
    std::string script;
    for (std::string line; std::getline(file, line);) {
      // This picture is taken on the end screen, so its line marks where to stop: what follows it,
      // the press on Continue included, is left out.
      if (!pressContinue && line == "shot 09-complete.png") break;
      if (!line.starts_with("shot")) script += line + '\n';
    }
    return script;
  }

  // The engine lives just for this call, so the folder is free for the next start as soon as the
  // amount is returned.
  int SavedCurrency() const {
    const platform::Engine engine({.data = dataFolder});
    return PlayerData::Currency();
  }

  LogCapture ownLog;
  TempDir data;
  TempDir files;
  // It is initialised from data and so must be declared after it. Some tests point it at another
  // folder, and every later start and SavedCurrency follow.
  std::filesystem::path dataFolder = data.Path();
  rusage usage{};  // Of the run that ended last.
};

// The progress is checked twice: through the log of a second child, and then in a game in this
// process, whose counter must show the saved amount. The other two settings must still be on after
// the one press on the sound switch.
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
  // A folder of its own makes this run begin at level one without money, so its amount can be
  // compared with that of the first run.
  dataFolder = files.Path() / "left";
  std::filesystem::remove(files.Path() / "log");  // The first run's, which the shell empties only once it runs.
  // The long wait keeps the program on its end screen until it is killed. If it ended by itself,
  // its status would be 0 and not SIGKILL.
  const pid_t process = Start(TutorialWithoutPictures(false) + "wait 100000000\n");
  const auto ended = [&] { return files.Read("log").find("level_completed 1") != std::string::npos; };
  for (int naps = 0; !ended() && naps < 60'000; ++naps) std::this_thread::sleep_for(1ms);
  // The log line tells that the level is completed, not that the money is on disk, so the program
  // gets a little longer before the kill.
  std::this_thread::sleep_for(200ms);
  kill(process, SIGKILL);
  EXPECT_EQ(AwaitEnd(process, SIGKILL).back(), "info: analytics: level_completed 1");
  EXPECT_EQ(SavedCurrency(), banked);
  EXPECT_EQ(Run("wait 60").back(), "info: analytics: level_started 2");
}

TEST_F(SavedProgressTest, WhenTheNewestSaveIsCutShortTheOlderOneOpens) {
  {
    const RunningGame game(data.Path());
    // Saves take turns between two files: level 3 goes to player_data_0 and level 4 to
    // player_data_1. With the second cut in half, the start has to fall back to level 3.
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
  namespace fs = std::filesystem;
  {
    const platform::Engine engine({.data = dataFolder});
    platform::Preferences::SetInt("preload_version", 0);  // So that the start writes nothing.
    platform::Preferences::Save();
    CustomSceneManager::SetLastUnlockedLevel(3);
    PlayerData::SetCurrency(1000);
    // Two saves fill both files with the same progress and leave player_data_0 as the older one,
    // which the next save replaces.
    PlayerData::Save();
    PlayerData::Save();
  }
  const fs::path folder = dataFolder / "Save/player_data";
  for (const char* name : {"player_data_0.data", "player_data_1.data"}) {
    // Without this table the text is still well-formed JSON, so the file can be read in part but
    // not whole.
    const std::string missing = R"("stringBoolListSerializedDic":{"keys":[],"values":[]},)";
    std::string text = files.Read(folder / name);
    const auto written = fs::last_write_time(folder / name);
    files.Write(folder / name, text.erase(text.find(missing), missing.size()));
    // Writing the file anew changes its time. Putting the old time back keeps the two files in the
    // order in which they were saved.
    fs::last_write_time(folder / name, written);
  }
  // No file may grow, so the save's first write after the move aside kills the program, as a kill would.
  int status = 0;
  EXPECT_THAT(RunWhereNoFileMayGrow("wait 60\n" + openMenu + switchSound + "wait 300\n", status),
              Contains(HasSubstr("player_data_0.data.unreadable-1 before it is saved over")));
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << status;
  // The kill falls between the two steps of the save: the old file has its new name, and nothing
  // stands in its place yet. The next start has to find level 3 and the 1000 in player_data_1.
  EXPECT_TRUE(fs::exists(folder / "player_data_0.data.unreadable-1"));
  EXPECT_FALSE(fs::exists(folder / "player_data_0.data"));

  EXPECT_EQ(Run("wait 60").back(), "info: analytics: level_started 3");
  EXPECT_EQ(SavedCurrency(), 1000);
  ownLog.TakeErrors();
}

TEST_F(SavedProgressTest, ASecondGameOnTheSameFolderRefusesAndTouchesNothingUntilTheFirstHasEnded) {
  using namespace std::chrono_literals;
  namespace fs = std::filesystem;
  {
    const platform::Engine engine({.data = dataFolder});
    CustomSceneManager::SetLastUnlockedLevel(3);
    PlayerData::SetCurrency(1000);
    PlayerData::Save();
    PlayerData::Save();
  }
  const fs::path slot = dataFolder / "Save/player_data/player_data_0.data";
  std::string keepSaving = "wait 60\n" + openMenu;
  // The first game must still be busy saving while the second one starts, is refused and ends.
  for (int i = 0; i < 5000; ++i) keepSaving += switchSound;
  const auto before = fs::last_write_time(slot);
  const pid_t first = Start(keepSaving);
  // A new time on the file shows that the first game is up and has saved, so the second one is
  // sure to meet a folder in use. The naps end after about a minute if no save comes.
  for (int naps = 0; fs::last_write_time(slot) == before && naps < 60'000; ++naps) std::this_thread::sleep_for(1ms);
  ASSERT_NE(fs::last_write_time(slot), before) << "the first game saves";

  std::vector<std::string> second = RunAlongside(openMenu + switchSound + "wait 30\n");
  EXPECT_THAT(second, Each(Not(HasSubstr("level_started"))));
  std::erase_if(second, [](const std::string& line) { return !line.starts_with("error: "); });
  EXPECT_THAT(second, ElementsAre(fmt::format("error: Another game is running on the data folder {}. Close it, or "
                                              "give this one a folder of its own.",
                                              dataFolder.string())));
  kill(first, SIGKILL);
  // The status also proves that the first game was still running at the kill: had its script run
  // out, it would be 0.
  EXPECT_THAT(AwaitEnd(first, SIGKILL), AllOf(Each(StartsWith("info: ")), Contains(EndsWith("level_started 3"))));

  std::vector<std::string> names;
  for (const auto& entry : fs::recursive_directory_iterator(dataFolder)) {
    names.push_back(fs::relative(entry.path(), dataFolder).string());
  }
  EXPECT_THAT(names, Each(Not(HasSubstr("unreadable")))) << "nothing was torn";
  const std::vector<std::string> third = Run("wait 60");
  EXPECT_THAT(third, Each(StartsWith("info: "))) << "every file reads whole";
  EXPECT_EQ(third.back(), "info: analytics: level_started 3") << "the kill freed the folder";
  EXPECT_EQ(SavedCurrency(), 1000);
  EXPECT_THAT(ownLog.errors, IsEmpty());
}

TEST_F(SavedProgressTest, KilledWhileItKeepsSavingItStartsAgainWithItsProgress) {
  using namespace std::chrono_literals;
  Run(TutorialWithoutPictures());
  const int earned = SavedCurrency();
  ASSERT_GT(earned, 0);

  std::string keepSaving = "wait 60\n" + openMenu;
  for (int i = 0; i < 5000; ++i) keepSaving += switchSound;
  // Saves alternate between two files, so this one changes at every other save. That is enough to
  // see that the new process has begun to save.
  const auto lastSaved = [&] {
    return std::filesystem::last_write_time(dataFolder / "Save/player_data/player_data_0.data");
  };

  // The fixed seed gives the same delays in each run of the test.
  std::mt19937 random(1);
  for (int kills = 0; kills < (sanitized ? 5 : 100) && !HasFailure(); ++kills) {
    // Taken before the start, since a save made ahead of this reading would go unnoticed.
    const auto before = lastSaved();
    const pid_t process = Start(keepSaving);
    for (int naps = 0; lastSaved() == before && naps < 60'000; ++naps) std::this_thread::sleep_for(1ms);
    // A delay of 0 to 4999 microseconds lets the kills fall at different points of the saving.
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
  // Every kind of save reports its failure once, the preferences at the start and the settings at
  // the switch, and none of them stops the game.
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
  // Linux gives the peak in units of 1024 bytes, while the limit is in decimal megabytes: 58593
  // units are 59,999,232 bytes and pass, 58594 are 60,000,256 and fail.
  EXPECT_LT(usage.ru_maxrss * 1024, 60'000'000);
}

}  // namespace
}  // namespace test
