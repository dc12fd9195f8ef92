/*
 * Registers a label's fields by name and answers questions about its text by laying it out in its
 * box with `TextLayout::Of`.
 */
#include "platform/text/text_label.h"

#include "platform/text/text_layout.h"
#include "platform/types/type_builder.h"

namespace platform {

void TextLabel::Describe(TypeBuilder<TextLabel>& type) {
  type.Field("text", &TextLabel::text)
      .Field("icon", &TextLabel::icon)
      .Field("fontSize", &TextLabel::fontSize)
      .Field("color", &TextLabel::color)
      .Field("alignment", &TextLabel::alignment)
      .Field("wrap", &TextLabel::wrap)
      .Field("shrinkToFit", &TextLabel::shrinkToFit)
      .Field("outlineWidth", &TextLabel::outlineWidth)
      .Field("outlineColor", &TextLabel::outlineColor);
}

TextLabel::TextLabel(float defaultFontSize)
    : TextStyle{.fontSize = defaultFontSize, .alignment = TextAlignment::Center, .shrinkToFit = true} {}

const TextLayout& TextLabel::Layout() const { return TextLayout::Of(text, icon, *this, Box()); }

// Nothing is cached: this sets the text again, as `Overflows` does, and so overwrites the shared
// layout that an earlier `Layout` call returned, even for another label.
bool TextLabel::HasMissingGlyphs() const { return Layout().HasMissingGlyphs(); }

bool TextLabel::Overflows() const { return Layout().Overflows(); }

}  // namespace platform
