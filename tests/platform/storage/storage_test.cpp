/*
 * Starts engines on temporary folders and checks what the preferences give back, what lies on disk
 * and what is logged. An engine takes up the saved file when it starts, and Save writes it, so
 * several tests end one engine and start a second on the same folder to see what lasted. A forked
 * process stands in for another game that holds the folder. The last test checks the digest
 * function by itself.
 */
#include <csignal>
#include <functional>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/scene/engine.h"
#include "platform/storage/files.h"
#include "platform/storage/md5.h"
#include "platform/storage/preferences.h"
#include "support/log_capture.h"
#include "support/paths.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

using namespace std::string_literals;
using testing::AllOf;
using testing::HasSubstr;

// The byte is taken as unsigned because the bytes of UTF-8 text from 0x80 up could be negative as
// char and would then count as below 0x20.
bool NoControlByte(std::string_view line) {
  return std::ranges::none_of(line, [](unsigned char byte) { return byte < 0x20 || byte == 0x7f; });
}

TEST(Preferences, OnlyWhatWasSavedOutlastsTheEngine) {
  const test::TempDir root;
  const Engine::Folders folders{root.Path(), root.Path() / "not/yet/there"};
  const test::LogCapture log;
  {
    const Engine engine(folders);
    Preferences::SetInt("count", -3);
    Preferences::SetString("language", "日本語");
    Preferences::Save();
    Preferences::SetInt("unsaved", 1);
  }
  const Engine engine(folders);
  EXPECT_EQ(Preferences::GetInt("count"), -3);
  EXPECT_EQ(Preferences::GetString("language"), "日本語");
  EXPECT_EQ(Preferences::GetInt("unsaved", 7), 7);
  EXPECT_EQ(Preferences::GetInt("language", 7), 7);
  EXPECT_EQ(Preferences::GetString("count", "none"), "none");
  EXPECT_THAT(log.errors, testing::IsEmpty());
}

TEST(Preferences, OfAnUnreadableFileWhatCanBeReadIsKeptAndTheFileMovedAside) {
  const std::string deep = R"({"count":1,"deep":)" + std::string(30'000, '[') + std::string(30'000, ']') + '}';
  struct Case {
    std::string text;
    std::string kept;  // The members read, as JSON.
  };
  // Members are kept up to the damage: a last "login":1 survives the missing brace, a "login"
  // without a value does not. Nested values are dropped, the first of two equal names wins, and
  // text after the closing brace is ignored. The suffix s keeps the zero byte inside its string.
  // The last text is 11 bytes over largestFile, so not even its count is read.
  for (const auto& [text, kept] :
       {Case{"", "{}"}, Case{"[1]", "{}"}, Case{R"(7)", "{}"},
        Case{R"({"count":1,"language":"fr","login":1)", R"({"count":1,"language":"fr","login":1})"},
        Case{R"({"count":1,"language":"fr","login")", R"({"count":1,"language":"fr"})"},
        Case{R"({"count":1,"nested":{"a":2},"language":"fr"})", R"({"count":1,"language":"fr"})"},
        Case{deep, R"({"count":1})"},
        Case{"{\"count\":1,\"language\":\"fr\"}\0{\"count\":2}"s, R"({"count":1,"language":"fr"})"},
        Case{R"({"count":1,"language":"fr","count":2})", R"({"count":1,"language":"fr"})"},
        Case{R"({"count":1,"\u001b]0;TITLE\u0007":{"a":1},"language":"fr"})", R"({"count":1,"language":"fr"})"},
        Case{R"({"count":1})" + std::string(Preferences::largestFile, ' '), "{}"}}) {
    SCOPED_TRACE(text.substr(0, 60));
    const test::TempDir data;
    data.Write("preferences.json", text);
    // The first number is taken, so the file must go to number 2 and leave this one alone.
    data.Write("preferences.json.unreadable-1", "an earlier one");
    const test::LogCapture log;
    {
      const Engine engine({data.Path(), data.Path()});
      EXPECT_EQ(Preferences::GetInt("count", 7), nlohmann::json::parse(kept).value("count", 7));
      EXPECT_EQ(Preferences::GetString("language", "en"), kept.find("fr") != std::string::npos ? "fr" : "en");
      // One text has a member name that decodes to an escape sequence, which must not reach the
      // log as raw bytes.
      EXPECT_THAT(log.errors, testing::ElementsAre(AllOf(testing::HasSubstr("preferences.json.unreadable-2"),
                                                         testing::Truly(NoControlByte))));
      EXPECT_EQ(data.Read("preferences.json.unreadable-2"), text);
      EXPECT_EQ(data.Read("preferences.json.unreadable-1"), "an earlier one");
      EXPECT_EQ(nlohmann::json::parse(data.Read("preferences.json")), nlohmann::json::parse(kept))
          << "what was read outlasts the engine";
      Preferences::SetInt("count", 3);
      Preferences::Save();
    }
    // This engine finds a file in good order, so it moves nothing aside and the count of errors
    // stays at one.
    const Engine engine({data.Path(), data.Path()});
    EXPECT_EQ(Preferences::GetInt("count"), 3);
    EXPECT_EQ(data.Read("preferences.json.unreadable-2"), text);
    EXPECT_THAT(log.errors, testing::SizeIs(1));
  }
}

TEST(Preferences, AFileThatIsNoRegularFileIsSetAsideUnreadWithoutBlockingAndNeverWrittenThrough) {
  const test::TempDir data;
  const fs::path file = data.Path() / "preferences.json", aside = file.string() + ".unreadable-1";
  // The victim is valid JSON with a count of 1, so following the link would show as 1 in place of
  // the fallback 7.
  const fs::path victim = data.Write("victim", R"({"count":1})");
  // Opening a pipe that has no writer would block, and reading /dev/zero would never come to an
  // end.
  const std::pair<std::function<void()>, const char*> kinds[] = {
      {[&] { ASSERT_EQ(mkfifo(file.c_str(), 0600), 0); }, "is not a regular file"},
      {[&] { fs::create_symlink("/dev/zero", file); }, "is a link, not a regular file"},
      {[&] { fs::create_symlink(victim, file); }, "is a link, not a regular file"},
  };
  for (const auto& [make, fault] : kinds) {
    SCOPED_TRACE(fault);
    make();
    // symlink_status describes a link itself, where status would describe its target.
    const fs::file_type made = fs::symlink_status(file).type();
    const test::LogCapture log;
    {
      const Engine engine({data.Path(), data.Path()});
      EXPECT_EQ(Preferences::GetInt("count", 7), 7);
      Preferences::SetInt("count", 3);
      Preferences::Save();
    }
    EXPECT_THAT(log.errors, testing::ElementsAre(AllOf(HasSubstr(aside.string()), HasSubstr(fault))));
    EXPECT_EQ(fs::symlink_status(aside).type(), made);
    EXPECT_EQ(fs::symlink_status(file).type(), fs::file_type::regular);
    EXPECT_EQ(data.Read("victim"), R"({"count":1})");
    // Both names must be free again, or the next kind could not be made and would be set aside
    // under number 2.
    fs::remove(aside);
    fs::remove(file);
  }
}

TEST(Preferences, EachSaveGoesThroughANewTemporaryFileThatFollowsNoLink) {
  const test::TempDir data;
  const fs::path victim = data.Write("victim", "untouched");
  // This plain name is still there at the end, while the two names with a suffix after "tmp-" are
  // cleared away.
  fs::create_symlink(victim, data.Path() / "preferences.json.tmp");
  // Left by writes that a kill cut short.
  data.Write("preferences.json.tmp-Ab3dE9", "{}");
  fs::create_symlink(victim, data.Path() / "preferences.json.tmp-zzzzzz");
  const Engine engine({data.Path(), data.Path()});
  for (int count = 0; count < 3; ++count) {
    Preferences::SetInt("count", count);
    Preferences::Save();
  }
  EXPECT_EQ(data.Read("victim"), "untouched");
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(data.Path())) names.push_back(entry.path().filename());
  EXPECT_THAT(names, testing::UnorderedElementsAre("game.lock", "preferences.json", "preferences.json.tmp", "victim"));
}

TEST(DataFolder, OneGameAtATimeWritesItAndADeathOfAnyKindFreesIt) {
  const test::TempDir data;
  const test::LogCapture log;
  const Engine engine({data.Path(), data.Path()});
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const pid_t other = fork();
  ASSERT_GE(other, 0);
  if (other == 0) {
    // The child must never return into the test runner it was copied from. An exception ends it at
    // noexcept, and otherwise it sleeps in pause, holding the folder, until it is killed.
    [&]() noexcept {
      const char owned = OwnDataFolder() ? 'y' : 'n';
      static_cast<void>(write(ready[1], &owned, 1));
      pause();
      _exit(1);
    }();
  }
  char owned = 0;
  ASSERT_EQ(read(ready[0], &owned, 1), 1);
  EXPECT_EQ(owned, 'y');
  EXPECT_FALSE(OwnDataFolder());
  Preferences::SetInt("count", 1);
  EXPECT_THAT([] { Preferences::Save(); }, testing::ThrowsMessage<std::runtime_error>(HasSubstr(
                                               "another game is running on the data folder " + data.Path().string())));
  EXPECT_FALSE(fs::exists(data.Path() / "preferences.json"));

  // SIGKILL leaves the child no chance to tidy up. Waiting for it makes sure that it is gone
  // before the folder is asked for again.
  kill(other, SIGKILL);
  waitpid(other, nullptr, 0);
  EXPECT_TRUE(OwnDataFolder());
  EXPECT_TRUE(OwnDataFolder()) << "and keeps it";
  Preferences::Save();
  EXPECT_EQ(Preferences::GetInt("count"), 1);
  close(ready[0]);
  close(ready[1]);
}

TEST(Preferences, ANumberThatNoIntHoldsGivesTheFallback) {
  const test::TempDir data;
  // The lowest int is read as it is. One above the highest int, 2147483647, must not wrap, the
  // largest 64-bit number must not turn into -1, and 0.5 must not be cut to 0.
  data.Write("preferences.json", R"({"lowest":-2147483648,"over":2147483648,"huge":18446744073709551615,"half":0.5})");
  const Engine engine({data.Path(), data.Path()});
  EXPECT_EQ(Preferences::GetInt("lowest"), -2147483648);
  for (const char* key : {"over", "huge", "half"}) EXPECT_EQ(Preferences::GetInt(key, 7), 7) << key;
}

TEST(Md5, GivesTheKnownDigest) {
  EXPECT_THAT(Md5("abc"), testing::ElementsAre(0x90, 0x01, 0x50, 0x98, 0x3c, 0xd2, 0x4f, 0xb0, 0xd6, 0x96, 0x3f, 0x7d,
                                               0x28, 0xe1, 0x7f, 0x72));
}

}  // namespace
}  // namespace platform
