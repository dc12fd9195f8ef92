/*
 * Runs the built executable as a child process and judges it from outside, by its exit status, its
 * error output and the pictures it leaves. Each test writes scripts and assets into a temporary
 * folder and passes the arguments to Run, which starts the program inside that folder, so relative
 * paths mean files there. The file "log" is written anew by each run and so tells of the latest
 * one.
 */
#include <algorithm>
#include <cstdlib>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/wait.h>

#include "support/paths.h"

namespace {

using testing::HasSubstr;
using testing::StartsWith;

class ProgramTest : public testing::Test {
 protected:
  /// Runs the real program in the test's folder, with no display, and returns its status. The graphics driver leaks.
  int Run(std::string_view arguments) {
    // The shell splits the arguments, so a path that may hold a space needs its own quotes.
    const std::string command = fmt::format(
        "cd '{}' && env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=offscreen ASAN_OPTIONS=detect_leaks=0 '{}' "
        "--data-dir data {} 2> log",
        folder.Path().string(), (test::BinaryDir() / "cable-puzzle").string(), arguments);
    const int status = std::system(command.c_str());
    // A shell that did not exit normally gives -1, which matches none of the expected statuses.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  test::TempDir folder;
};

TEST_F(ProgramTest, WhatKeepsItFromStartingGivesOneLineAndStatus2) {
  folder.Write("bad", "wait 1\njump\n");
  folder.Write("good", "wait 1\n");
  folder.Write("broken/Preload.json", "{");
  const std::pair<const char*, const char*> cases[] = {
      {"--volume 11", "--help"},
      {"--size 540", "WxH"},
      {"--size 0x0", "WxH"},
      {"--headless", "--script"},
      {"--headless --script missing", "missing"},
      {"--headless --script bad", "line 2"},
      {"--headless --script good --assets nowhere", "--assets"},
      {"--headless --script good --assets broken", "Preload.json"},
      {"", "no display"},
  };
  for (const auto& [arguments, advice] : cases) {
    SCOPED_TRACE(arguments);
    EXPECT_EQ(Run(arguments), 2);
    const std::string log = folder.Read("log");
    EXPECT_THAT(log, testing::AllOf(StartsWith("error: "), HasSubstr(advice)));
    // One newline means that no library has added lines of its own.
    EXPECT_EQ(std::ranges::count(log, '\n'), 1);
  }
}

TEST_F(ProgramTest, AnExceptionInACallbackFailsAScript) {
  folder.Write("assets/Preload.json", R"({"behaviours": {"LevelController": {}}})");
  folder.Write("script", "wait 2\n");
  EXPECT_EQ(Run("--headless --script script --assets assets"), 1);
}

TEST_F(ProgramTest, TheSameScriptGivesTheSamePictures) {
  folder.Write("script", "wait 10\nshot early.png\nwait 1\nshot late.png\n");
  const std::string arguments = fmt::format("--headless --script script --assets '{}'",
                                            (test::SourceDir() / "tests/game_shell/showcase").string());
  ASSERT_EQ(Run(arguments), 0) << folder.Read("log");
  // The second run writes to the same file names, so the first picture must be read before it.
  const std::string first = folder.Read("late.png");
  EXPECT_TRUE(first != folder.Read("early.png"));
  ASSERT_EQ(Run(arguments), 0);
  EXPECT_TRUE(first == folder.Read("late.png"));
}

}  // namespace
