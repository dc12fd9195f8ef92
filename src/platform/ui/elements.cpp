/*
 * Paints boxes, icons, textures and text on a canvas by handing the painter rectangles taken from
 * `RectOf`. What is painted first lies underneath, which fixes the order of the calls within a
 * `Paint`. An input field also edits its own text: the event dispatcher calls `TakeKeys` at the
 * start of a frame on the field that `Focused` returns, and `Paint` then shows the text and a
 * blinking caret. The focus is held by the dispatcher, so no two fields have it at once.
 */
#include <algorithm>
#include <cmath>

#include "platform/input/input.h"
#include "platform/render/texture.h"
#include "platform/scene/rect_transform.h"
#include "platform/scene/time.h"
#include "platform/text/text_layout.h"
#include "platform/text/utf8.h"
#include "platform/types/type_builder.h"
#include "platform/ui/event_dispatcher.h"
#include "platform/ui/image.h"
#include "platform/ui/painter.h"
#include "platform/ui/raw_image.h"

namespace platform {
namespace {

constexpr float defaultFontSize = 28;
constexpr float placeholderOpacity = 0.4f;
constexpr float caretWidth = 0.08f;  // In ems.

/// The left part of a rounded box. One narrower than its two corners gets lower too, and so stays inside the whole.
Rect FilledPart(const Rect& whole, float cornerRadius, float amount) {
  const float width = whole.size.x * amount;
  // The corners take up no more than the shorter side. A 100 by 40 box with radius 20 filled to
  // 0.1 is 10 wide against corners of 40, so it loses 30 of its height and becomes a 10 by 10
  // piece, 15 above the bottom edge.
  const float corners = std::min({2 * cornerRadius, whole.size.x, whole.size.y});
  const float lost = std::max(corners - width, 0.0f);
  return {whole.min + Vector2(0, lost / 2), {width, whole.size.y - lost}};
}

}  // namespace

void Image::Describe(TypeBuilder<Image>& type) {
  type.Field("color", &Image::color)
      .Field("cornerRadius", &Image::cornerRadius)
      .Field("softness", &Image::softness)
      .Field("lip", &Image::lip)
      .Field("lipColor", &Image::lipColor)
      .Field("icon", &Image::icon)
      .Field("blocksPointer", &Image::blocksPointer)
      .Property("fillAmount", &Image::FillAmount, &Image::SetFillAmount);
}

// Not-a-number fails the comparison and so takes the 0 branch; `std::clamp` would let it through.
void Image::SetFillAmount(float value) { fillAmount = value > 0 ? std::min(value, 1.0f) : 0; }

void Image::Paint(Painter& painter) const {
  const Rect rect = RectOf(*this).LocalRect();
  if (!icon.empty()) {
    // The shorter side serves as the font size. An icon ignores the fill amount, the corners and
    // the lip.
    const TextStyle style{std::min(rect.size.x, rect.size.y), color, TextAlignment::Center};
    painter.Text(TextLayout::Of({}, icon, style, rect), style);
    return;
  }

  const Rect box = FilledPart(rect, cornerRadius, fillAmount);
  // The lip goes first so that the box covers all but its lower edge. Multiplying in the box's
  // alpha makes both fade out together.
  if (lip > 0) {
    painter.Box({box.min - Vector2(0, lip), box.size}, lipColor * Color{1, 1, 1, color.a}, cornerRadius, softness);
  }
  painter.Box(box, color, cornerRadius, softness);
}

void Image::OnValidate() { RectOf(*this); }

void RawImage::Describe(TypeBuilder<RawImage>& type) {
  type.Field("texture", &RawImage::texture).Field("blocksPointer", &RawImage::blocksPointer);
}

void RawImage::Paint(Painter& painter) const { painter.Picture(RectOf(*this).LocalRect(), texture); }

void Label::Describe(TypeBuilder<Label>& type) { type.Base<TextLabel>().Field("blocksPointer", &Label::blocksPointer); }

Label::Label() : TextLabel(defaultFontSize) {
  wrap = true;
  blocksPointer = false;
}

void Label::Paint(Painter& painter) const { painter.Text(Layout(), *this); }

void Label::OnValidate() { RectOf(*this); }

Rect Label::Box() const { return RectOf(*this).LocalRect(); }

void InputField::Describe(TypeBuilder<InputField>& type) {
  type.Base<Label>()
      .Field("placeholder", &InputField::placeholder)
      .Field("submitButton", &InputField::submitButton)
      .Field("padding", &InputField::padding);
}

Ref<InputField> InputField::Focused() {
  // A field that stops running keeps `focus` but gets no keys, and has them again if it runs while
  // `focus` still points to it.
  const Ref<InputField> field = EventDispatcher::Get().focus;
  return field && field->Running() ? field : nullptr;
}

// Runs after Label's constructor and overrides its choices. The field must block the pointer,
// because a press finds it through the topmost blocking element.
InputField::InputField() {
  alignment = TextAlignment::Left;
  wrap = false;
  blocksPointer = true;
}

void InputField::Paint(Painter& painter) const {
  if (Text().empty()) {
    TextStyle faint = *this;
    faint.color.a *= placeholderOpacity;
    painter.Text(TextLayout::Of(placeholder, {}, faint, Box()), faint);
  }

  // Laid out even when the text is empty, since the caret stands at the layout's end.
  const TextLayout& layout = Layout();
  painter.Text(layout, *this);
  if (Focused().Get() == this && std::fmod(Time::Now(), 1) < 0.6) {
    // At font size 28 the caret is 2.24 wide and 30.8 high. The painter limits the corner radius
    // to half the width, which rounds the ends.
    const Vector2 size = Vector2(caretWidth, 1.1f) * layout.FontSize();
    painter.Box({layout.End() - Vector2(0, size.y / 2), size}, color, size.x);
  }
}

Rect InputField::Box() const {
  const Rect rect = Label::Box();
  return {rect.min + Vector2(padding, 0), rect.size - Vector2(2 * padding, 0)};
}

void InputField::TakeKeys() {
  const Input& input = Input::Get();
  const bool erases = input.KeyPressed(Key::Backspace);
  if (erases || !input.TypedText().empty()) {
    std::string edited = Text();
    // The erasure comes before the typing of the same frame: "abc" with Backspace and "d" becomes
    // "abd".
    if (erases) Utf8::PopBack(edited);
    for (const char byte : input.TypedText()) {
      // Drops control characters such as a line break. Without the cast, the bytes of a multi-byte
      // character would be negative where `char` is signed, and would be dropped too.
      if (static_cast<unsigned char>(byte) >= ' ') edited += byte;
    }
    SetText(edited);
  }
  // Comes after `SetText`, so that the button's listeners find this frame's typing in the field.
  if (input.KeyPressed(Key::Return) && submitButton) submitButton->Click();
}

}  // namespace platform
