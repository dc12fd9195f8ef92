#pragma once

#include <string>
#include <string_view>

#include "platform/math/geometry.h"
#include "platform/scene/behaviour.h"
#include "platform/text/text_style.h"

namespace platform {

class TextLayout;

/// What `Label` and `WorldLabel` share. Unless told otherwise, a label is centred and shrinks to fit.
class TextLabel : public Behaviour, public TextStyle {
 public:
  static void Describe(TypeBuilder<TextLabel>& type);

  /// UTF-8; bytes that are not show as the replacement character.
  const std::string& Text() const { return text; }
  /// Allocates only for a text longer than any before it.
  void SetText(std::string_view value) { text.assign(value); }

  /// Sets the text as it would be drawn now, and so loads fonts. Good until the next text is set anywhere.
  const TextLayout& Layout() const;
  /// Whether the fonts lack one of its characters, or its icon.
  bool HasMissingGlyphs() const;
  bool Overflows() const;

  /// A name in the icon font, such as "pause". The icon stands before the text.
  std::string icon;

 protected:
  explicit TextLabel(float defaultFontSize);

  /// In the object's own space.
  virtual Rect Box() const = 0;

 private:
  std::string text;
};

}  // namespace platform
