/*
 * Packs glyphs from left to right on shelves of a single sheet and remembers where each one went.
 * `Find` rasterises a new glyph and has `Insert` place it. Once one does not fit, new glyphs get
 * empty entries until `MakeRoom` clears the sheet.
 */
#include "platform/text/glyph_atlas.h"

#include <algorithm>

namespace platform {

GlyphAtlas::Entry GlyphAtlas::Find(const Glyph& glyph) {
  const std::pair key(glyph.typeface, glyph.index);
  if (const auto known = entries.find(key); known != entries.end()) return known->second;
  if (full) return {};
  const Entry entry = Insert(Fonts::Get().Rasterize(glyph));
  // The glyph that found no room is stored as empty too; `MakeRoom` forgets it with the rest.
  return entries[key] = entry;
}

void GlyphAtlas::MakeRoom() {
  if (!std::exchange(full, false)) return;
  entries.clear();
  texels.clear();
  shelfTop = shelfEnd = 0;
}

GlyphAtlas::Entry GlyphAtlas::Insert(const DistanceField& field) {
  if (shelfEnd + field.width > width) {
    // The sheet ends where its tallest glyph does, so the new shelf overlaps nothing.
    shelfTop = Height();
    shelfEnd = 0;
  }
  full = shelfTop + field.height > maxHeight;
  if (full) return {};

  texels.resize(static_cast<std::size_t>(std::max(Height(), shelfTop + field.height)) * width);
  for (std::ptrdiff_t row = 0; row < field.height; ++row) {
    std::copy_n(field.texels.begin() + row * field.width, field.width,
                texels.begin() + (shelfTop + row) * width + shelfEnd);
  }
  ++version;

  const Vector2 size(field.width, field.height);
  const Vector2 corner(field.left, field.top - field.height);
  const auto em = static_cast<float>(field.texelsPerEm);
  Entry entry{{corner / em, size / em}, {Vector2(shelfEnd, shelfTop), size}};
  shelfEnd += field.width;
  return entry;
}

}  // namespace platform
