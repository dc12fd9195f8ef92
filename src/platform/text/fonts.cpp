/*
 * Looks up glyphs in three FreeType faces, measures them in ems and renders them as distance
 * fields. `Find` and `FindIcon` remember their answers, while `Rasterize` renders anew at each
 * call. The `Glyph` they return names its face and index, which is all that `Rasterize` needs to
 * find the outline again. Everything goes through `Library::Open`, which starts FreeType and opens
 * a face at its first use.
 */
#include "platform/text/fonts.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <stdexcept>
#include <string>
#include <unordered_map>

#include <fmt/core.h>
#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftmodapi.h>

namespace platform {
namespace {

struct FontFile {
  const char* path;
  int texelsPerEm;
};

// Icons are drawn large and have sharp corners, which a coarse field would round.
constexpr std::array fontFiles{FontFile{TEXT_FONT, 72}, FontFile{FALLBACK_FONT, 72}, FontFile{ICON_FONT, 120}};

// The enumerator is the index, so `fontFiles` must keep the order of `Typeface`.
const FontFile& FileOf(Typeface typeface) { return fontFiles.at(static_cast<std::size_t>(typeface)); }

void Check(FT_Error error, Typeface typeface) {
  if (error) throw std::runtime_error(fmt::format("cannot read the font {} (error {})", FileOf(typeface).path, error));
}

}  // namespace

struct Fonts::Library {
  ~Library() { FT_Done_FreeType(freeType); }  // Closes the faces too.

  FT_Face Open(Typeface typeface) {
    // A reference into the array, so that the face opened below is kept for the next call.
    FT_Face& face = faces.at(static_cast<std::size_t>(typeface));
    if (!freeType) Check(FT_Init_FreeType(&freeType), typeface);
    if (!face) {
      Check(FT_New_Face(freeType, FileOf(typeface).path, 0, &face), typeface);
      Check(FT_Set_Pixel_Sizes(face, 0, FileOf(typeface).texelsPerEm), typeface);
    }
    return face;
  }

  Glyph Measure(Typeface typeface, FT_UInt index) {
    // Index 0 is a font's glyph for what it lacks. Sending it to the text font gives every missing
    // character and icon the same box.
    if (index == 0) typeface = Typeface::Text;
    FT_Face face = Open(typeface);
    FT_Fixed advance = 0;
    Check(FT_Get_Advance(face, index, FT_LOAD_NO_SCALE, &advance), typeface);
    // Unscaled advances are in font units: 512 in a font of 1024 units per em gives 0.5.
    return {typeface, index, static_cast<float>(advance) / static_cast<float>(face->units_per_EM)};
  }

  Glyph LookUp(Typeface typeface, char32_t character) {
    return Measure(typeface, FT_Get_Char_Index(Open(typeface), character));
  }

  FT_Library freeType = nullptr;
  std::array<FT_Face, fontFiles.size()> faces{};
  std::unordered_map<char32_t, Glyph> characters;
  std::map<std::string, Glyph, std::less<>> icons;
};

Fonts::Fonts() : library(std::make_unique<Library>()) {}
Fonts::~Fonts() = default;

Glyph Fonts::Find(char32_t character) {
  if (const auto known = library->characters.find(character); known != library->characters.end()) return known->second;
  Glyph glyph = library->LookUp(Typeface::Text, character);
  // Opens the fallback font only once the text font lacks a character. One that both lack is
  // remembered too, so it is not searched for again.
  if (glyph.Missing()) glyph = library->LookUp(Typeface::Fallback, character);
  return library->characters[character] = glyph;
}

Glyph Fonts::FindIcon(std::string_view name) {
  if (const auto known = library->icons.find(name); known != library->icons.end()) return known->second;
  // FreeType wants a name that ends in NUL, which a `string_view` does not promise. An unknown
  // name gives index 0.
  const std::string key(name);
  const Glyph glyph = library->Measure(Typeface::Icons, FT_Get_Name_Index(library->Open(Typeface::Icons), key.c_str()));
  return library->icons[key] = glyph;
}

DistanceField Fonts::Rasterize(const Glyph& glyph) {
  FT_Face face = library->Open(glyph.typeface);
  DistanceField field{.texelsPerEm = FileOf(glyph.typeface).texelsPerEm};

  // By way of a bitmap: a field made straight from the outline has seams where strokes overlap.
  Check(FT_Load_Glyph(face, glyph.index, FT_LOAD_RENDER | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP), glyph.typeface);
  // A reference to the face's glyph slot: after the second render below it describes the field, no
  // longer the first bitmap.
  const FT_Bitmap& bitmap = face->glyph->bitmap;
  // A blank has nothing to draw and gives a field of size 0.
  if (bitmap.width == 0 || bitmap.rows == 0) return field;
  // A sixth of an em is 12 texels at 72 per em and 20 at 120. The spread belongs to the library,
  // not to a face, so it is set before each render.
  const auto spread = static_cast<FT_Int>(std::lround(DistanceField::reach * static_cast<float>(field.texelsPerEm)));
  Check(FT_Property_Set(library->freeType, "bsdf", "spread", &spread), glyph.typeface);
  Check(FT_Render_Glyph(face->glyph, FT_RENDER_MODE_SDF), glyph.typeface);

  // Read after the second render, because the field reaches beyond the glyph by the spread on each
  // side.
  field.left = face->glyph->bitmap_left;
  field.top = face->glyph->bitmap_top;
  field.width = static_cast<int>(bitmap.width);
  field.height = static_cast<int>(bitmap.rows);
  for (std::ptrdiff_t row = 0; row < field.height; ++row) {
    // Rows lie `pitch` bytes apart, which can be more than the width. Copying row by row leaves
    // the texels without gaps, as `GlyphAtlas::Insert` expects them.
    const unsigned char* start = bitmap.buffer + row * bitmap.pitch;
    field.texels.insert(field.texels.end(), start, start + field.width);
  }
  return field;
}

int Fonts::OpenCount() const {
  return static_cast<int>(std::ranges::count_if(library->faces, [](FT_Face face) { return face != nullptr; }));
}

}  // namespace platform
