#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <utility>
#include <vector>

#include "platform/math/geometry.h"
#include "platform/text/fonts.h"

namespace platform {

/// One sheet with the distance fields of the glyphs drawn so far, packed in shelves. It grows downwards.
class GlyphAtlas {
 public:
  static constexpr int width = 2048;
  static constexpr int maxHeight = 2048;  ///< What every OpenGL ES 3 device can hold.

  struct Entry {
    Rect ems;     ///< Around the glyph's origin, y up. Empty when there is nothing to draw.
    Rect texels;  ///< On the sheet, y down.
  };

  /// Rasterises a glyph that is new. One that finds no room is left out until `MakeRoom`.
  Entry Find(const Glyph& glyph);

  /// Starts over if the sheet has run full, which voids every entry.
  void MakeRoom();

  int Height() const { return static_cast<int>(texels.size() / width); }
  std::span<const std::uint8_t> Texels() const { return texels; }
  /// Differs from its earlier values whenever the texels have changed.
  int Version() const { return version; }

 private:
  Entry Insert(const DistanceField& field);

  std::map<std::pair<Typeface, std::uint32_t>, Entry> entries;
  std::vector<std::uint8_t> texels;
  int shelfTop = 0;
  int shelfEnd = 0;
  int version = 0;
  bool full = false;
};

}  // namespace platform
