#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/scene/engine.h"

namespace platform {

enum class Typeface : std::uint8_t { Text, Fallback, Icons };

struct Glyph {
  /// No font has the character; it is drawn as the text font's empty box.
  bool Missing() const { return index == 0; }

  Typeface typeface = Typeface::Text;
  std::uint32_t index = 0;
  float advance = 0;  ///< In ems.
};

/// A glyph as the distance to its edge, which stays sharp at any size: 128 on the edge and more inside, rows from the
/// top.
struct DistanceField {
  /// How far from the edge, in ems, the values reach 0 and 255.
  static constexpr float reach = 1 / 6.0f;

  int texelsPerEm = 1;
  int left = 0;  ///< Its corner, in texels from the glyph's origin.
  int top = 0;
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> texels;
};

/// The three fonts. Each is opened when it is first needed, which throws if its file cannot be read.
class Fonts final : public Service {
 public:
  static Fonts& Get() { return Engine::Get<Fonts>(); }

  Fonts();
  ~Fonts() override;

  /// From the text font, or else from the fallback font.
  Glyph Find(char32_t character);
  Glyph FindIcon(std::string_view name);

  DistanceField Rasterize(const Glyph& glyph);

  int OpenCount() const;

 private:
  struct Library;
  std::unique_ptr<Library> library;
};

}  // namespace platform
