#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "platform/scene/engine.h"
#include "platform/storage/md5.h"
#include "platform/storage/preferences.h"
#include "support/log_capture.h"
#include "support/paths.h"

namespace platform {
namespace {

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
  for (const auto& [text, kept] :
       {Case{"", "{}"}, Case{"[1]", "{}"}, Case{R"(7)", "{}"},
        Case{R"({"count":1,"language":"fr","login":1)", R"({"count":1,"language":"fr","login":1})"},
        Case{R"({"count":1,"language":"fr","login")", R"({"count":1,"language":"fr"})"},
        Case{R"({"count":1,"nested":{"a":2},"language":"fr"})", R"({"count":1,"language":"fr"})"},
        Case{deep, R"({"count":1})"}}) {
    SCOPED_TRACE(text.substr(0, 60));
    const test::TempDir data;
    data.Write("preferences.json", text);
    data.Write("preferences.json.unreadable-1", "an earlier one");
    const test::LogCapture log;
    {
      const Engine engine({data.Path(), data.Path()});
      EXPECT_EQ(Preferences::GetInt("count", 7), nlohmann::json::parse(kept).value("count", 7));
      EXPECT_EQ(Preferences::GetString("language", "en"), kept.find("fr") != std::string::npos ? "fr" : "en");
      EXPECT_THAT(log.errors, testing::ElementsAre(testing::HasSubstr("preferences.json.unreadable-2")));
      EXPECT_EQ(data.Read("preferences.json.unreadable-2"), text);
      EXPECT_EQ(data.Read("preferences.json.unreadable-1"), "an earlier one");
      EXPECT_EQ(nlohmann::json::parse(data.Read("preferences.json")), nlohmann::json::parse(kept))
          << "what was read outlasts the engine";
      Preferences::SetInt("count", 3);
      Preferences::Save();
    }
    const Engine engine({data.Path(), data.Path()});
    EXPECT_EQ(Preferences::GetInt("count"), 3);
    EXPECT_EQ(data.Read("preferences.json.unreadable-2"), text);
    EXPECT_THAT(log.errors, testing::SizeIs(1));
  }
}

TEST(Preferences, ANumberThatNoIntHoldsGivesTheFallback) {
  const test::TempDir data;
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
