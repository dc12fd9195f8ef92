/*
 * Parses scripts given as strings and checks the typed commands that come back, or, for a bad
 * script, the line number in the UsageError.
 */
#include "platform/program/script.h"

#include <gmock/gmock.h>

#include "platform/program/usage_error.h"

namespace platform::Script {
namespace {

TEST(Script, ReadsEveryCommandAroundCommentsAndBlankLines) {
  const auto commands = Parse(
      "# opening\n\n  wait 3 # frames\r\npress 1.5\t 2\nmove 3 4\nrelease\nkey Space\ntype level 7\nshot a b.png");
  ASSERT_EQ(commands.size(), 7u);
  EXPECT_EQ(std::get<Wait>(commands[0]).frames, 3);
  EXPECT_EQ(std::get<Press>(commands[1]).point, Vector2(1.5f, 2));
  EXPECT_EQ(std::get<TapKey>(commands[4]).key, Key::Space);
  EXPECT_EQ(std::get<Type>(commands[5]).text, "level 7");
  EXPECT_EQ(std::get<Shot>(commands[6]).file, "a b.png");
}

TEST(Script, NamesTheLineThatIsNoCommand) {
  for (const std::string line : {"jump", "wait", "wait -1", "wait 99999999999", "press 1", "press 1 2 3", "move nan 0",
                                 "release now", "key count", "key", "type", "shot"}) {
    EXPECT_THAT([&] { Parse("wait 1\n\n" + line); }, testing::ThrowsMessage<UsageError>(testing::HasSubstr("line 3")))
        << line;
  }
}

}  // namespace
}  // namespace platform::Script
