/*
 * Works the developer console from the outside, by taps on the screen and typed lines, and reads
 * its answers from the output text. Opening takes a row of taps on the two sides, normally with
 * the pause menu up. A line typed before login is treated as a password, and afterwards as a
 * command. The login outlives the window, since it is kept in the saved preferences.
 */
#include "game_shell/console/console_settings.h"
#include "game_shell/console/dev_window.h"
#include "game_shell/shell_fixture.h"
#include "platform/input/input.h"
#include "platform/ui/overlay.h"

namespace test {
namespace {

using namespace platform;
using namespace PelkoGame::DeveloperWindow;
using namespace testing;

// Compared with the output character for character, so it has to change together with the
// console's own text.
constexpr std::string_view help =
    "--Help--\nreset - resets the user data\ndata - shows player data\nlevel <levelNo> - opens spesified level\n";

class ConsoleTest : public ShellFixture {
 protected:
  /// L and R tap the upper half of the screen, at its very edges and so beside the menu; anything else the lower half.
  void TapSides(std::string_view sides) {
    for (const char side : sides)
      Tap(side == 'L' ? Vector2(2, 500) : side == 'R' ? Vector2(538, 500) : Vector2(2, 480));
  }

  // The assertion ends only this helper, not the test that called it.
  void Open() {
    StartLevel(1);
    ToggleMenu();
    TapSides(taps);
    ASSERT_TRUE(DevWindow::InstanceExists());
  }

  void Close() {
    Tap(*Window().closeButton);
    ASSERT_FALSE(DevWindow::InstanceExists());
  }

  /// Types the line, sends it, and returns the output.
  std::string Send(std::string_view line) {
    // Clears the earlier answers first, so that what is returned belongs to this line alone.
    Tap(*Window().clearButton);
    Tap(*Window().commandField);
    Input::Get().Type(line);
    game.RunFrames();
    Tap(*Window().sendButton);
    return Output();
  }

  // Needs an open window, as the instance is dereferenced unchecked.
  static DevWindow& Window() { return *DevWindow::Instance(); }
  static std::string Output() { return Window().outputText->Text(); }

  // The tests split this after the fifth tap and read the sixth, so it must hold at least six.
  const std::string taps{ConsoleSettings::Taps()};
};

TEST_F(ConsoleTest, SixRightTapsOpenItWhilePaused) {
  StartLevel();
  TapSides(taps);
  EXPECT_FALSE(DevWindow::InstanceExists());

  ToggleMenu();
  // A wrong sixth tap discards the five before it. Then three right ones, two in the lower half
  // and two more right ones make five: the lower half neither counts nor breaks the row, and the
  // next tap opens the window.
  TapSides(taps.substr(0, 5) + (taps[5] == 'L' ? 'R' : 'L') + taps.substr(0, 3) + "__" + taps.substr(3, 2));
  EXPECT_FALSE(DevWindow::InstanceExists());
  TapSides(taps.substr(5));
  EXPECT_TRUE(DevWindow::DevWindowActive);

  // Taps made while the window is open must not count toward the next opening.
  TapSides(taps.substr(0, 3));
  Close();
  EXPECT_FALSE(DevWindow::DevWindowActive);
  TapSides(taps.substr(0, 5));
  EXPECT_FALSE(DevWindow::InstanceExists());
  TapSides(taps.substr(5));
  EXPECT_TRUE(DevWindow::InstanceExists());
}

TEST_F(ConsoleTest, AListenerOpensItDuringPlayButOnlyOnce) {
  StartLevel(1, R"({ "behaviours": { "DevWindowListener": {} } })");
  TapSides(taps);
  ASSERT_TRUE(DevWindow::InstanceExists());
  Close();
  TapSides(taps);
  EXPECT_FALSE(DevWindow::InstanceExists());
}

TEST_F(ConsoleTest, AnOpenerWhoseWindowCannotBeMadeStartsAgain) {
  // An asset without content, from which no window can be made.
  game.WriteAsset("DevWindow.json", "{}");
  StartLevel();
  ToggleMenu();
  // The second round shows that a failure resets the row: five taps are quiet again and only the
  // sixth reports an error.
  for (int attempt = 0; attempt < 2; ++attempt) {
    TapSides(taps.substr(0, 5));
    EXPECT_THAT(log.errors, IsEmpty());
    TapSides(taps.substr(5));
    EXPECT_THAT(log.TakeErrors(), Not(IsEmpty()));
  }
  EXPECT_EQ(game.engine.FailedCallbacks(), 0);
}

TEST_F(ConsoleTest, WithoutADigestNobodyGetsIn) {
  Open();
  EXPECT_EQ(Output(), "Enter password");
  Window().password.clear();
  // Even a command's name is taken as a password here, and refused.
  for (const char* attempt : {"", " ", "help"}) EXPECT_EQ(Send(attempt), "Wrong Password\n");
  EXPECT_FALSE(DevWindow::LoggedIn());
}

TEST_F(ConsoleTest, ThePasswordIsAskedForOnceAndNeverLogged) {
  Open();
  Window().password = DevWindow::CalculateMD5Hash("Attempt");
  EXPECT_EQ(Send("attempt"), "Wrong Password\n");
  // Only the first word is compared, and its case matters.
  EXPECT_EQ(Send("Attempt and more"), "Welcome\n");
  EXPECT_EQ(Window().commandField->Text(), "");
  EXPECT_THAT(SavedPreferences(), ContainsRegex(R"("pelko_login": ?1)"));
  // The shortened word matches both spellings tried above.
  EXPECT_THAT(log.infos, Each(Not(AnyOf(HasSubstr("ttempt"), HasSubstr(Window().password)))));

  Open();
  EXPECT_EQ(Output(), "Logged In");
}

TEST(ConsoleDigestTest, IsUpperCaseAndOverAscii) {
  EXPECT_EQ(DevWindow::CalculateMD5Hash("a"), "0CC175B9C0F1B6A831C399E269772661");
  // Each character outside ASCII becomes a single question mark, however many bytes it takes in
  // UTF-8.
  EXPECT_EQ(DevWindow::CalculateMD5Hash("aé日"), DevWindow::CalculateMD5Hash("a??"));
}

TEST_F(ConsoleTest, RunsItsCommands) {
  DevWindow::SetLoggedIn(true);
  PelkoGame::PlayerData::SetCurrency(4321);
  PelkoGame::PlayerData::Save();
  Open();
  // Case is ignored in commands. Unknown and empty lines get the help, and so does a leading
  // space.
  for (const char* line : {"HELP", "foo", "", " data"}) EXPECT_EQ(Send(line), help) << line;
  EXPECT_THAT(Send("data"), HasSubstr("4321"));
  EXPECT_FALSE(Window().outputText->Overflows());

  EXPECT_EQ(Send("reset"), "reset data\n");
  EXPECT_EQ(PelkoGame::PlayerData::Currency(), 0);
  EXPECT_EQ(Saved().GetInt("currency", 0), 0);

  Send("LEVEL 0");
  FinishLoading();
  EXPECT_EQ(EntryOnScreen(), 0);
  EXPECT_FALSE(DevWindow::InstanceExists());
}

TEST_F(ConsoleTest, ABadLevelNumberLoadsNothingAndLeavesItUsable) {
  DevWindow::SetLoggedIn(true);
  Open();
  // No number, a letter, trailing text, a doubled space, a negative number and one too large for
  // an int.
  for (const char* line : {"level", "level x", "level 2x", "level  2", "level -1", "level 99999999999"}) {
    SCOPED_TRACE(line);
    Send(line);
    // Taking the errors also empties the log, so each line is judged by its own.
    EXPECT_THAT(log.TakeErrors(), SizeIs(1));
    EXPECT_FALSE(game.IsLoading());
    EXPECT_EQ(CustomSceneManager::currentLevelNo, 1);
    EXPECT_EQ(Send("help"), help);
  }
  EXPECT_EQ(game.engine.FailedCallbacks(), 0);
}

TEST_F(ConsoleTest, TheStatisticsShowOnlyOnADeviceThatHasLoggedIn) {
  StartLevel(3);
  EXPECT_THAT(Overlay::Run(), IsEmpty());

  DevWindow::SetLoggedIn(true);
  StartLevel(3);
  // Thirty frames of 1/8 s and thirty of 1/32 s last 4.6875 s. Sixty frames in that time are 12.8
  // per second, shown as 12, while the last frame alone gives 32. Averaging the rates would give
  // 20.
  for (int frame = 0; frame < 60; ++frame) game.engine.RunFrame(frame < 30 ? 1 / 8.0f : 1 / 32.0f);
  const auto says = [](const char* text) { return Field(&Overlay::PlacedLabel::text, text); };
  const auto labels = Overlay::Run();
  EXPECT_THAT(std::vector(labels.begin(), labels.end()),
              ElementsAre(says("lvl: 3"), says("FPS: 32, FPS MEAN(60 samples): 12 ")));
}

}  // namespace
}  // namespace test
