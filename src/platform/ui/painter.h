#pragma once

#include <memory>
#include <span>
#include <vector>

#include "platform/math/geometry.h"
#include "platform/math/matrix.h"
#include "platform/text/glyph_atlas.h"
#include "platform/text/text_style.h"

namespace platform {

class TextLayout;
class Texture;

/// Turns boxes, text and pictures into triangles, back to front. Boxes and glyphs are both shaded by their distance to
/// an edge, so any run of them is a single batch.
class Painter {
 public:
  struct Vertex {
    Vector3 position;
    Vector2 point;  ///< From a box's centre; on the atlas, in texels; on a picture, from 0 to 1.
    Vector4
        shape;  ///< A box's half size, corner radius and softness; for a glyph -1, its field's range, its growth, 0.
    Color color;
  };

  struct Batch {
    std::shared_ptr<Texture> picture;  ///< Empty for boxes and glyphs.
    int first = 0;
    int count = 0;
  };

  /// Forgets what was painted, and keeps the memory.
  void Begin();

  /// For what follows: where it goes in pixels, and a factor on its colours.
  void SetSpace(const Matrix4& matrix, float brightness = 1);

  void Box(const Rect& rect, const Color& color, float cornerRadius = 0, float softness = 0);
  void Text(const TextLayout& layout, const TextStyle& style);
  void Picture(const Rect& rect, const std::shared_ptr<Texture>& texture);

  std::span<const Vertex> Vertices() const { return vertices; }
  std::span<const Batch> Batches() const { return batches; }
  const GlyphAtlas& Atlas() const { return atlas; }

 private:
  void Glyphs(const TextLayout& layout, const Color& color, float growth);
  void Quad(const Rect& rect, const Rect& points, const Vector4& shape, const Color& color,
            const std::shared_ptr<Texture>& picture = {});

  Matrix4 space;
  Color tint = Colors::white;
  std::vector<Vertex> vertices;
  std::vector<Batch> batches;
  GlyphAtlas atlas;
};

}  // namespace platform
