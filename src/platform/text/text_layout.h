#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "platform/math/geometry.h"
#include "platform/text/fonts.h"
#include "platform/text/text_style.h"

namespace platform {

/// A text broken into lines and placed in a box, in the box's space with y up.
class TextLayout {
 public:
  struct Character {
    char32_t code = 0;  ///< 0 for an icon.
    Glyph glyph;
    Vector2 origin;  ///< On the baseline.
  };

  /// Sets a text in the engine's one layout, whose buffers serve every text in turn. `icon` may be empty.
  static const TextLayout& Of(std::string_view text, std::string_view icon, const TextStyle& style, const Rect& box);

  std::span<const Character> Characters() const { return characters; }
  int LineCount() const { return static_cast<int>(lines.size()); }
  /// After shrinking, which stops at a third of the style's size.
  float FontSize() const { return fontSize; }
  /// Where a further character would begin, at half the height of a capital.
  const Vector2& End() const { return end; }

  bool HasMissingGlyphs() const;
  bool Overflows() const { return overflows; }

 private:
  struct Line {
    std::size_t begin = 0;
    std::size_t end = 0;
    float width = 0;  ///< In ems.
  };

  void Shape(std::string_view text, std::string_view icon);
  void Fit(const TextStyle& style, const Vector2& room);
  void BreakLines(float maxWidth, bool splitWords);
  Vector2 SizeInEms() const;
  void Place(TextAlignment alignment, const Rect& box);

  std::vector<Character> characters;
  std::vector<Line> lines;
  float fontSize = 0;
  Vector2 end;
  bool overflows = false;
};

}  // namespace platform
