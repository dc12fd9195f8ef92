/*
 * Turns each box, glyph and picture into a quad of six vertices, already moved by the current
 * space and tinted. `Begin` comes first, `SetSpace` affects only what follows it, and the vertices
 * and batches are then read out for drawing. Boxes and glyphs share a batch because `shape` tells
 * the shader which of the two it has.
 */
#include "platform/ui/painter.h"

#include <algorithm>

#include "platform/text/text_layout.h"

namespace platform {
namespace {

/// In ems. Beyond it there would be no distance field left for the outline's own smooth edge.
constexpr float widestOutline = 0.12f;

/// In ems. The fallback font has no bold face, and would look faint beside the text font.
constexpr float fallbackGrowth = 0.008f;

}  // namespace

void Painter::Begin() {
  vertices.clear();
  batches.clear();
  // Done while there are no vertices, since those of glyphs hold texel positions on the atlas.
  atlas.MakeRoom();
  SetSpace(Matrix4(1));
}

void Painter::SetSpace(const Matrix4& matrix, float brightness) {
  space = matrix;
  tint = {brightness, brightness, brightness, 1};
}

void Painter::Box(const Rect& rect, const Color& color, float cornerRadius, float softness) {
  // Written as a negation so that a side that is not a number is refused along with empty and
  // negative ones.
  if (!(rect.size.x > 0 && rect.size.y > 0)) return;
  const Vector2 half = rect.size / 2.0f;
  const float radius = Clamp(cornerRadius, 0.0f, std::min(half.x, half.y));
  softness = std::max(softness, 0.0f);

  // The size of one pixel in the box's units: a space that scales by 2 gives 0.5.
  const Vector2 pixel = 1.0f / Vector2(Length(Vector2(space[0])), Length(Vector2(space[1])));
  // The quad is larger than the box to leave room for the fading edge. A 100 by 40 box with
  // softness 8 at scale 2 reaches (54.5, 24.5) from its centre instead of (50, 20).
  const Vector2 reach = half + softness / 2 + pixel;
  Quad({rect.Center() - reach, reach * 2.0f}, {-reach, reach * 2.0f}, {half, radius, softness}, color);
}

void Painter::Text(const TextLayout& layout, const TextStyle& style) {
  if (style.outlineWidth > 0) {
    Color outline = style.outlineColor;
    outline.a *= style.color.a;
    // The outline is the same glyphs grown and painted first, so the fill covers its middle.
    Glyphs(layout, outline, std::min(style.outlineWidth, widestOutline));
  }
  Glyphs(layout, style.color, 0);
}

void Painter::Picture(const Rect& rect, const std::shared_ptr<Texture>& texture) {
  if (texture) Quad(rect, {{0, 0}, {1, 1}}, {}, Colors::white, texture);
}

void Painter::Glyphs(const TextLayout& layout, const Color& color, float growth) {
  for (const TextLayout::Character& character : layout.Characters()) {
    const auto [ems, texels] = atlas.Find(character.glyph);
    // Nothing to draw, and the width is a divisor on the next line.
    if (ems.size.x == 0) continue;
    const float texelsPerEm = texels.size.x / ems.size.x;
    const Rect rect{character.origin + ems.min * layout.FontSize(), ems.size * layout.FontSize()};
    // The atlas counts its rows downwards, hence the start at the far edge and the negative
    // height.
    const Rect upright{{texels.min.x, texels.Max().y}, {texels.size.x, -texels.size.y}};
    const float grown = growth + (character.glyph.typeface == Typeface::Fallback ? fallbackGrowth : 0);
    Quad(rect, upright, {-1, 2 * DistanceField::reach * texelsPerEm, grown * texelsPerEm, 0}, color);
  }
}

void Painter::Quad(const Rect& rect, const Rect& points, const Vector4& shape, const Color& color,
                   const std::shared_ptr<Texture>& picture) {
  if (!(color.a > 0)) return;
  // Only neighbours share a batch. Merging across a different picture would break the back to
  // front order.
  if (batches.empty() || batches.back().picture != picture) {
    batches.push_back({picture, static_cast<int>(vertices.size())});
  }
  for (const Vector2& corner : {Vector2(0, 0), {0, 1}, {1, 1}, {0, 0}, {1, 1}, {1, 0}}) {
    const Vector3 position = MultiplyPoint(space, {rect.min + rect.size * corner, 0});
    vertices.push_back({position, points.min + points.size * corner, shape, color * tint});
    ++batches.back().count;
  }
}

}  // namespace platform
