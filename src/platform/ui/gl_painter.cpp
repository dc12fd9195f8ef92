/*
 * Uploads the painter's vertices and draws its batches in order with two programs, one for boxes
 * and glyphs and one for pictures. `Begin` empties the one shared painter, the caller paints into
 * it, and `Draw` sends the result. The interface and the world labels use the same instance, so
 * each must finish its `Draw` before another `Begin`.
 */
#include "platform/ui/gl_painter.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include <GLES3/gl3.h>

#include "platform/render/texture.h"

namespace platform {
namespace {

constexpr std::string_view vertexShader = R"(
uniform mat4 toClip;
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 cornerPoint;
layout(location = 2) in vec4 quadShape;
layout(location = 3) in vec4 quadColor;
out vec2 point;
flat out vec4 shape;
flat out vec4 color;

void main() {
  point = cornerPoint;
  shape = quadShape;
  color = quadColor;
  gl_Position = toClip * vec4(position, 1.0);
}
)";

// Finds the signed distance to an edge, negative inside, and turns it into coverage. A negative
// `shape.x` marks a glyph, whose distance comes from the sheet; otherwise the distance is that to
// a rounded box. With half size (50, 20) and radius 10, the point (50, 0) gives `corner` (10, -10)
// and a distance of 0, hence a cover of 0.5. `pixel` is how far `point` moves per screen pixel, so
// the edge stays about one pixel wide at any scale, plus the softness.
constexpr std::string_view shapeShader = R"(
uniform sampler2D sheet;
uniform vec2 texelSize;
in vec2 point;
flat in vec4 shape;
flat in vec4 color;
out vec4 result;

void main() {
  vec4 slopes = vec4(dFdx(point), dFdy(point));
  float pixel = sqrt(0.5 * dot(slopes, slopes));
  float outside;
  if (shape.x < 0.0) {
    outside = (128.0 / 255.0 - textureLod(sheet, point * texelSize, 0.0).r) * shape.y - shape.z;
    pixel = min(pixel, shape.y - 2.0 * shape.z - 1.0);  // Or a tiny glyph would tint its whole quad.
  } else {
    vec2 corner = abs(point) - shape.xy + shape.z;
    outside = length(max(corner, 0.0)) + min(max(corner.x, corner.y), 0.0) - shape.z;
  }
  float cover = clamp(0.5 - outside / (pixel + shape.w), 0.0, 1.0);
  cover = mix(cover, smoothstep(0.0, 1.0, cover), min(shape.w, 1.0));
  result = vec4(color.rgb, color.a * cover);
}
)";

constexpr std::string_view pictureShader = R"(
uniform sampler2D picture;
in vec2 point;
flat in vec4 color;
out vec4 result;

void main() { result = texture(picture, point) * color; }
)";

// The offset counts from the start of the buffer bound to GL_ARRAY_BUFFER at the time of the call,
// so that buffer must be bound first.
void DeclareAttribute(GLuint location, GLint floats, std::size_t offset) {
  glEnableVertexAttribArray(location);
  glVertexAttribPointer(location, floats, GL_FLOAT, GL_FALSE, sizeof(Painter::Vertex), reinterpret_cast<void*>(offset));
}

}  // namespace

GlPainter::GlPainter() : shapes(vertexShader, shapeShader), pictures(vertexShader, pictureShader) {
  glBindVertexArray(vertexArray.Name());
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer.Name());
  // The locations and sizes must match the `layout` lines in `vertexShader`.
  DeclareAttribute(0, 3, offsetof(Painter::Vertex, position));
  DeclareAttribute(1, 2, offsetof(Painter::Vertex, point));
  DeclareAttribute(2, 4, offsetof(Painter::Vertex, shape));
  DeclareAttribute(3, 4, offsetof(Painter::Vertex, color));

  glBindTexture(GL_TEXTURE_2D, sheet.Name());
  // The default filter wants mipmaps, and without them the texture would be incomplete and could
  // not be sampled.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

Painter& GlPainter::Begin() {
  painter.Begin();
  return painter;
}

int GlPainter::Draw(const Matrix4& toClip) {
  const std::span<const Painter::Vertex> vertices = painter.Vertices();
  glBindVertexArray(vertexArray.Name());
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer.Name());
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size_bytes()), vertices.data(), GL_STREAM_DRAW);

  // Batches overlap and are not sorted by depth here, so drawing them in another order would
  // change what lies on top.
  for (const auto& [picture, first, count] : painter.Batches()) {
    if (picture) {
      picture->Bind();
      pictures.Use().Set("toClip", toClip);
    } else {
      UseShapes(toClip);
    }
    glDrawArrays(GL_TRIANGLES, first, count);
  }
  return static_cast<int>(vertices.size() / 3);
}

void GlPainter::UseShapes(const Matrix4& toClip) {
  const GlyphAtlas& atlas = painter.Atlas();
  glBindTexture(GL_TEXTURE_2D, sheet.Name());
  // Uploads the sheet only when its version has moved on, and notes the new one in the same step.
  // This waits until drawing, when the painting has already looked up its glyphs.
  if (std::exchange(sheetVersion, atlas.Version()) != atlas.Version()) {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, GlyphAtlas::width, atlas.Height(), 0, GL_RED, GL_UNSIGNED_BYTE,
                 atlas.Texels().data());
  }
  // The lower limit of 1 keeps the division below from dividing by zero while the atlas has no
  // rows.
  const Vector2 sheetSize(GlyphAtlas::width, std::max(atlas.Height(), 1));
  shapes.Use().Set("toClip", toClip).Set("texelSize", 1.0f / sheetSize);
}

}  // namespace platform
