/*
 * Checks the way from bytes to drawn text: decoding UTF-8, laying characters out in a box and
 * keeping glyphs in an atlas. The layout tests measure sample text with WidthOf and build their
 * boxes from the result, so they don't depend on the widths of a certain font. LinesOf turns a
 * layout back into strings by its baselines.
 */
#include "platform/text/glyph_atlas.h"
#include "platform/text/text_layout.h"
#include "platform/text/utf8.h"
#include "support/engine_fixture.h"

namespace platform {
namespace {

using testing::ElementsAre;

TEST(Utf8, DecodesValidSequencesAndReplacesEachBadByte) {
  const std::pair<std::string_view, std::u32string> cases[] = {
      {"aş語😀", U"aş語😀"},
      {"\x80z", U"\uFFFDz"},
      {"\xE8\xAA", U"\uFFFD\uFFFD"},                      // Cut short.
      {"\xC3z", U"\uFFFDz"},                              // Interrupted.
      {"\xC0\xAF", U"\uFFFD\uFFFD"},                      // Overlong.
      {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},            // A surrogate.
      {"\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},  // Beyond the last plane.
      {"\xFFzzzzzzzz", U"\uFFFDzzzzzzzz"},
  };
  // The view is a copy because PopFront shortens it, and each call has to take at least one byte
  // or the loop would not end.
  for (auto [text, expected] : cases) {
    std::u32string decoded;
    while (!text.empty()) decoded += Utf8::PopFront(text);
    EXPECT_EQ(decoded, expected);
  }
}

class TextTest : public test::EngineFixture {
 protected:
  static const TextLayout& Set(std::string_view text, const TextStyle& style, const Vector2& size = {}) {
    return TextLayout::Of(text, {}, style, {{}, size});
  }

  static float WidthOf(std::string_view text) { return Set(text, {}).End().x; }

  static std::vector<std::u32string> LinesOf(const TextLayout& layout) {
    std::vector<std::u32string> lines;
    // NAN equals nothing, so the first character always opens a line. Without that, back() would
    // be called on an empty vector.
    float baseline = NAN;
    for (const auto& [code, glyph, origin] : layout.Characters()) {
      if (std::exchange(baseline, origin.y) != origin.y) lines.emplace_back();
      lines.back() += code;
    }
    return lines;
  }
};

TEST_F(TextTest, KnowsWhichCharactersAndIconsTheFontsLack) {
  for (const char* text :
       {"Level 7 +3 x2 5$", "İığüşöç ĞÜŞ", "Уровень пройден", "レベル完了", "关卡完成！", "a\r\n\tb"}) {
    EXPECT_FALSE(Set(text, {}).HasMissingGlyphs()) << text;
  }
  EXPECT_TRUE(Set("a\U00013000", {}).HasMissingGlyphs());
  EXPECT_FALSE(TextLayout::Of({}, "volume-high", {}, {}).HasMissingGlyphs());
  EXPECT_TRUE(TextLayout::Of({}, "no-such-icon", {}, {}).HasMissingGlyphs());
}

TEST_F(TextTest, BreaksLines) {
  // Spaces at a break stay on the line they end, even beyond the box. A word wider than the box is
  // split, with at least one character to a line. The full stop may not begin a line, so it takes
  // the character before it along. A width of 0 sets no limit.
  const TextStyle wrap{.wrap = true};
  EXPECT_THAT(LinesOf(Set("one\n\ntwo", {})), ElementsAre(U"one\n", U"\n", U"two"));
  EXPECT_THAT(LinesOf(Set("one two  three", wrap, {WidthOf("one two") + 1, 0})), ElementsAre(U"one two  ", U"three"));
  EXPECT_THAT(LinesOf(Set("mmmmm", wrap, {WidthOf("mm") + 1, 0})), ElementsAre(U"mm", U"mm", U"m"));
  EXPECT_THAT(LinesOf(Set("关卡完成。", wrap, {WidthOf("关卡") + 1, 0})), ElementsAre(U"关卡", U"完", U"成。"));
  EXPECT_THAT(LinesOf(Set("ab", wrap, {1, 0})), ElementsAre(U"a", U"b"));
  EXPECT_THAT(LinesOf(Set("no width, no limit", wrap, {0, 20})), ElementsAre(U"no width, no limit"));
}

TEST_F(TextTest, AlignsInItsBox) {
  const float width = WidthOf("Hi");
  // End gives the middle of the line's height: a line of 16 lies 8 below the top of 100, or 8
  // above the bottom.
  const std::pair<TextAlignment, Vector2> ends[] = {{TextAlignment::TopLeft, {width, 92}},
                                                    {TextAlignment::Center, {100 + width / 2, 50}},
                                                    {TextAlignment::BottomRight, {200, 8}}};
  for (const auto& [alignment, end] : ends) {
    EXPECT_LT(Distance(Set("Hi", {.alignment = alignment}, {200, 100}).End(), end), 0.01f);
  }
}

TEST_F(TextTest, ShrinksBeforeItSplitsAWordButNotWithoutEnd) {
  const TextStyle style{.wrap = true, .shrinkToFit = true};
  const float width = WidthOf("Continue");
  EXPECT_EQ(Set("Continue", style, {width + 1, 100}).FontSize(), 16);

  // Half the width calls for about half of the size 16, and anything from 7.6 to 8 will do. A
  // tenth would need 1.6, where the text overflows instead.
  const TextLayout& halved = Set("Continue", style, {width / 2, 100});
  EXPECT_NEAR(halved.FontSize(), 7.8f, 0.2f);
  EXPECT_EQ(halved.LineCount(), 1);
  EXPECT_FALSE(halved.Overflows());

  EXPECT_TRUE(Set("Continue", style, {width / 10, 10}).Overflows());
  EXPECT_TRUE(Set("Continue", {}, {width / 2, 100}).Overflows());
  for (const float size : {0.0f, -1.0f, NAN, INFINITY}) {
    EXPECT_EQ(Set("ab", {.fontSize = size, .shrinkToFit = true}, {1, 1}).LineCount(), 1);
  }
}

TEST_F(TextTest, AFullAtlasLeavesGlyphsOutAndThenStartsOver) {
  GlyphAtlas atlas;
  // The loop stops at the first character that gets no room, and the same one must fit after
  // MakeRoom.
  char32_t code = U'一';
  while (atlas.Find(Fonts::Get().Find(code)).ems.size.x > 0) ++code;
  EXPECT_GT(code - U'一', 400u);
  EXPECT_LE(atlas.Height(), GlyphAtlas::maxHeight);

  atlas.MakeRoom();
  EXPECT_GT(atlas.Find(Fonts::Get().Find(code)).ems.size.x, 0);
}

}  // namespace
}  // namespace platform
