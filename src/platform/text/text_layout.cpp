/*
 * Turns a text into placed glyphs in three steps that must run in this order. `Shape` decodes the
 * text and finds its glyphs, `Fit` tries font sizes and has `BreakLines` split the lines at each,
 * and `Place` gives each character its origin. Widths stay in ems until `Place`, so a new size
 * needs new line breaks but no new glyphs.
 */
#include "platform/text/text_layout.h"

#include <algorithm>
#include <limits>

#include "platform/text/utf8.h"

namespace platform {
namespace {

// In ems. A line is one em high and centred on its capitals, so that digits and icons sit in the middle of their box.
constexpr float linePitch = 1.3f;
constexpr float middleAboveBaseline = 0.375f;

constexpr float smallestShare = 1 / 3.0f;
constexpr float shrinkStep = 0.96f;
constexpr float unlimited = std::numeric_limits<float>::infinity();

struct SharedLayout final : Service {
  TextLayout layout;
};

// Kana lie in the first range as well. Hangul syllables do not, so no line breaks between two of
// them.
bool IsIdeographic(char32_t code) { return (code >= 0x2E80 && code <= 0x9FFF) || (code >= 0xFF00 && code <= 0xFFEF); }

// A blank may not begin a line, so "a b" breaks after the blank and not before it.
bool MayBreakBetween(char32_t before, char32_t after) {
  constexpr std::u32string_view neverFirst = U" !),.:;?、。」』ーっゃゅょッャュョ！），：；？";
  constexpr std::u32string_view neverLast = U"(「『（";
  if (neverFirst.find(after) != neverFirst.npos || neverLast.find(before) != neverLast.npos) return false;
  return before == ' ' || IsIdeographic(before) || IsIdeographic(after);
}

}  // namespace

const TextLayout& TextLayout::Of(std::string_view text, std::string_view icon, const TextStyle& style,
                                 const Rect& box) {
  TextLayout& layout = Engine::Get<SharedLayout>().layout;
  layout.Shape(text, icon);
  layout.Fit(style, {box.size.x > 0 ? box.size.x : unlimited, box.size.y > 0 ? box.size.y : unlimited});
  layout.Place(style.alignment, box);
  return layout;
}

bool TextLayout::HasMissingGlyphs() const {
  return std::ranges::any_of(characters, [](const Character& character) { return character.glyph.Missing(); });
}

void TextLayout::Shape(std::string_view text, std::string_view icon) {
  Fonts& fonts = Fonts::Get();
  characters.clear();
  if (!icon.empty()) {
    characters.push_back({0, fonts.FindIcon(icon)});
    // The blank after the icon has code 0 instead of ' ', so it allows no break by itself and
    // counts towards the line's width.
    if (!text.empty()) characters.push_back({0, fonts.Find(' ')});
  }
  while (!text.empty()) {
    char32_t code = Utf8::PopFront(text);
    if (code == '\t') code = ' ';
    if (code == '\n') {
      // A line end gets the glyph of a blank, so it draws nothing. Other control characters, such
      // as '\r', are dropped.
      characters.push_back({code, fonts.Find(' ')});
    } else if (code >= ' ') {
      characters.push_back({code, fonts.Find(code)});
    }
  }
}

void TextLayout::Fit(const TextStyle& style, const Vector2& room) {
  // From size 30 the tries are 30, 28.8, 27.65 and so on down to 10. Without shrinking, the first
  // try is also the last.
  const float smallest = style.shrinkToFit ? style.fontSize * smallestShare : style.fontSize;
  for (fontSize = style.fontSize;; fontSize = std::max(fontSize * shrinkStep, smallest)) {
    // A smaller word reads better than a split one. The comparison also ends the search for a size that is no size.
    const bool lastTry = !(fontSize * shrinkStep < fontSize && fontSize > smallest);
    const Vector2 ems = room / fontSize;
    BreakLines(style.wrap ? ems.x : unlimited, lastTry);
    const Vector2 size = SizeInEms();
    // An empty text still measures one line, which must not count as overflow.
    overflows = !characters.empty() && (size.x > ems.x || size.y > ems.y);
    if (!overflows || lastTry) return;
  }
}

void TextLayout::BreakLines(float maxWidth, bool splitWords) {
  lines.clear();
  // An empty text gets one empty line, since `SizeInEms` needs at least one to take the widest
  // from.
  for (std::size_t next = 0; next < characters.size() || lines.empty();) {
    Line line{next, next};
    Line upToLastGap = line;
    float widthToLastMark = 0;
    for (; line.end < characters.size() && characters[line.end].code != '\n'; ++line.end) {
      const auto& [code, glyph, origin] = characters[line.end];
      const bool first = line.end == line.begin;
      if (!first && MayBreakBetween(characters[line.end - 1].code, code)) {
        // Noted before the character is added, and without the width of blanks before the gap.
        // With 0.5 em each and room for 2, "ab cd" overflows at d and goes back to the gap before
        // c, with a width of 1.
        upToLastGap = {line.begin, line.end, widthToLastMark};
      }
      // The first character is taken however wide it is, so each line moves on. Blanks may hang
      // over the edge.
      if (!first && code != ' ' && line.width + glyph.advance > maxWidth) {
        if (upToLastGap.end > line.begin) {
          line = upToLastGap;
          break;
        }
        // Otherwise the word runs on past the limit, which `Fit` sees as overflow and answers with
        // a smaller size.
        if (splitWords) break;
      }
      line.width += glyph.advance;
      if (code != ' ') widthToLastMark = line.width;
    }

    const bool wrapped = line.end < characters.size() && characters[line.end].code != '\n';
    if (!wrapped) line.width = widthToLastMark;
    // Steps over the line end; without this the next line would start on it and the loop would
    // never finish.
    if (!wrapped && line.end < characters.size()) ++line.end;
    lines.push_back(line);
    next = line.end;
  }
}

Vector2 TextLayout::SizeInEms() const {
  // Three lines are 1 + 1.3 * 2 = 3.6 em high.
  return {std::ranges::max(lines, {}, &Line::width).width, 1 + linePitch * static_cast<float>(lines.size() - 1)};
}

void TextLayout::Place(TextAlignment alignment, const Rect& box) {
  // Relies on the enumerators standing in rows of three: BottomLeft is 6, so column 0 and row 2.
  const int column = static_cast<int>(alignment) % 3;
  const int row = static_cast<int>(alignment) / 3;
  const Vector2 share = Vector2(column, row) / 2.0f;  // Of the spare room, what goes to the left and above.

  const float top = box.Max().y - (box.size.y - SizeInEms().y * fontSize) * share.y;
  float middle = top - fontSize / 2;
  for (const Line& line : lines) {
    end = {box.min.x + (box.size.x - line.width * fontSize) * share.x, middle};
    for (std::size_t i = line.begin; i < line.end; ++i) {
      characters[i].origin = {end.x, middle - middleAboveBaseline * fontSize};
      end.x += characters[i].glyph.advance * fontSize;
    }
    middle -= linePitch * fontSize;
  }
}

}  // namespace platform
