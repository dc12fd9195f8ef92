#include <cstdlib>
#include <fstream>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "game_shell/collectibles/collectible_comps.h"
#include "game_shell/player_data.h"
#include "game_shell/scenes/custom_scene_manager.h"
#include "game_shell/text_parsing.h"
#include "platform/scene/scene.h"
#include "platform/ui/label.h"
#include "support/game/running_game.h"
#include "support/log_capture.h"

namespace test {
namespace {

using namespace PelkoGame;
using namespace testing;
using SceneManagement::CustomSceneManager;

/// The real program, started more than once on one data folder.
class SavedProgressTest : public Test {
 protected:
  /// Returns the lines of the log.
  std::vector<std::string> Run(std::string_view script) {
    const std::string command =
        fmt::format("'{}' --headless --data-dir '{}' --script '{}' 2> '{}'", (BinaryDir() / "cable-puzzle").string(),
                    data.Path().string(), files.Write("script", script).string(), (files.Path() / "log").string());
    EXPECT_EQ(std::system(command.c_str()), 0) << files.Read("log");
    return Split(Trim(files.Read("log")), '\n');
  }

  static std::string TutorialWithoutPictures() {
    std::ifstream file(SourceDir() / "scripts/tutorial.script");
    std::string script;
    for (std::string line; std::getline(file, line);) {
      if (!line.starts_with("shot")) script += line + '\n';
    }
    return script;
  }

  LogCapture ownLog;
  TempDir data;
  TempDir files;
};

TEST_F(SavedProgressTest, ASecondStartGoesOnWhereTheFirstLeftOff) {
  const std::string soundOff = "press 50 54\nrelease\nwait 10\npress 148 472\nrelease\n";
  EXPECT_THAT(Run(TutorialWithoutPictures() + soundOff),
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

TEST_F(SavedProgressTest, WhenTheNewestSaveIsCutShortTheOlderOneOpens) {
  const RunningGame game(data.Path());
  for (const int levelNo : {3, 4}) {
    CustomSceneManager::SetLastUnlockedLevel(levelNo);
    PlayerData::Save();
  }
  const std::filesystem::path newest = data.Path() / "Save/player_data/player_data_1.data";
  std::filesystem::resize_file(newest, std::filesystem::file_size(newest) / 2);

  const std::vector<std::string> log = Run("wait 60");
  EXPECT_THAT(log, Contains(HasSubstr("File Corrupted")).Times(1));
  EXPECT_EQ(log.back(), "info: analytics: level_started 3");
}

}  // namespace
}  // namespace test
