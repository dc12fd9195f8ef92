#include "platform/render/silhouettes.h"

#include <algorithm>

#include <GLES3/gl3.h>

namespace platform {
namespace {

/// Whatever the screen's, so that shadows and rims keep their proportions on every screen.
constexpr int rows = 240;
constexpr int mostColumns = 2048;
/// In rows.
constexpr float blurReach = 5;

/// How far a shadow falls along the board for each unit that its caster stands in front of it.
const Vector2 shadowSlant(0.2f, -0.42f);

constexpr std::string_view flatVertexSource = R"(
layout(location = 0) in vec3 position;
uniform mat4 toClip;
void main() { gl_Position = toClip * vec4(position, 1); })";

constexpr std::string_view flatFragmentSource = R"(
out vec4 result;
void main() { result = vec4(1); })";

// A bell curve over nine texels, with a deviation of 1.7. A sample between two texels weighs both at once.
constexpr std::string_view blurSource = R"(
uniform sampler2D source;
uniform vec2 texel;
in vec2 uv;
out vec4 result;
float At(float offset) { return textureLod(source, uv + texel * offset, 0.0).r; }
void main() { result = vec4(0.2363 * At(0.0) + 0.3170 * (At(1.373) + At(-1.373)) + 0.0648 * (At(3.23) + At(-3.23))); })";

// The rim ends where the blur has fallen to `level`: 1.3 deviations outside a straight edge.
constexpr std::string_view rimSource = R"(
uniform sampler2D source;
uniform vec4 color;
in vec2 uv;
out vec4 result;
const float level = 0.1;
void main() {
  float cover = textureLod(source, uv, 0.0).r;
  result = vec4(color.rgb, color.a * clamp((cover - level) / max(length(vec2(dFdx(cover), dFdy(cover))), 0.01) + 0.5, 0.0, 1.0));
})";

/// Moves every point along the light until it lies in the board's plane.
Matrix4 Flattening(const Matrix4& boardToWorld) {
  const auto axis = [&](int i) { return Normalized(Vector3(boardToWorld[i])); };
  const Vector3 normal = Cross(axis(0), axis(1));
  const Vector3 light = normal + axis(0) * shadowSlant.x + axis(1) * shadowSlant.y;
  const Vector4 plane(normal, -Dot(normal, Vector3(boardToWorld[3])));
  return Matrix4(1) - glm::outerProduct(Vector4(light, 0), plane);
}

/// Limits drawing to the pixels that the items and their blur can reach.
void ScissorAround(std::span<const DrawItem> items, const View& view, const Vector2& screen) {
  Bounds bounds = items.front().bounds;
  for (const DrawItem& item : items) bounds.Encapsulate(item.bounds);

  Vector2 low(1), high(0);
  for (int corner = 0; corner < 8; ++corner) {
    const Vector3 point = bounds.Min() + bounds.size * Vector3(corner & 1, corner >> 1 & 1, corner >> 2);
    const Vector4 clip = view.worldToClip * Vector4(point, 1);
    if (!(clip.w > 0)) return;  // It reaches behind the camera, and so may be anywhere on the screen.
    const Vector2 viewport = glm::clamp(Vector2(clip) / clip.w * 0.5f + 0.5f, 0.0f, 1.0f);
    low = glm::min(low, viewport);
    high = glm::max(high, viewport);
  }
  const float margin = blurReach * screen.y / rows;
  const glm::ivec2 start(low * screen - margin);
  const glm::ivec2 size((high - low) * screen + 2 * margin);
  glScissor(start.x, start.y, size.x, size.y);
  glEnable(GL_SCISSOR_TEST);
}

}  // namespace

Silhouettes::Silhouettes() : flat(flatVertexSource, flatFragmentSource), blur(blurSource), rim(rimSource) {}

unsigned Silhouettes::CastShadows(std::span<const DrawItem> casters, const DrawItem& board, const View& view,
                                  const glm::ivec2& screenSize) {
  const Matrix4 flattening = Flattening(board.toWorld);
  castersInView.clear();
  for (const DrawItem& caster : casters) {
    if (TouchesVolume(view.frustum, Transformed(caster.bounds, flattening))) castersInView.push_back(caster);
  }
  return castersInView.empty() ? 0 : DrawBlurred(castersInView, view.worldToClip * flattening, screenSize);
}

void Silhouettes::DrawOutline(const DrawList::Outlined& outlined, const View& view, gl::Surface& picture) {
  if (outlined.items.empty()) return;
  const unsigned cover = DrawBlurred(outlined.items, view.worldToClip, picture.Size());

  picture.BindForDrawing();
  ScissorAround(outlined.items, view, picture.Size());

  // The stencil keeps the rim off the item itself, to the sample.
  glEnable(GL_STENCIL_TEST);
  glStencilFunc(GL_ALWAYS, 1, 1);
  glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
  glColorMask(false, false, false, false);
  DrawFlat(outlined.items, view.worldToClip);
  glColorMask(true, true, true, true);

  // And is wiped as it does so.
  glStencilFunc(GL_EQUAL, 0, 1);
  glStencilOp(GL_ZERO, GL_KEEP, GL_KEEP);
  gl::Pass{.blend = true}.Begin();
  glBindTexture(GL_TEXTURE_2D, cover);
  rim.Use().Set("color", outlined.color);
  rim.Run();

  glDisable(GL_STENCIL_TEST);
  glDisable(GL_SCISSOR_TEST);
}

void Silhouettes::DrawFlat(std::span<const DrawItem> items, const Matrix4& worldToClip) {
  gl::Pass{.cullBackFaces = true}.Begin();
  flat.Use();
  for (const DrawItem& item : items) {
    flat.Set("toClip", worldToClip * item.toWorld);
    item.Draw();
  }
}

unsigned Silhouettes::DrawBlurred(std::span<const DrawItem> items, const Matrix4& worldToClip,
                                  const glm::ivec2& screenSize) {
  const glm::ivec2 size(std::clamp(rows * screenSize.x / screenSize.y, 1, mostColumns), rows);
  for (gl::Surface* surface : {&sharp, &halfBlurred, &blurred}) surface->Resize(size);

  sharp.BindForDrawing();
  glClearColor(0, 0, 0, 0);
  glClear(GL_COLOR_BUFFER_BIT);
  DrawFlat(items, worldToClip);

  gl::Pass{}.Begin();
  const auto blurAlong = [&](const Vector2& direction, gl::Surface& from, gl::Surface& to) {
    to.BindForDrawing();
    glBindTexture(GL_TEXTURE_2D, from.TextureName());
    blur.Use().Set("texel", direction / Vector2(size));
    blur.Run();
  };
  blurAlong({1, 0}, sharp, halfBlurred);
  blurAlong({0, 1}, halfBlurred, blurred);
  return blurred.TextureName();
}

}  // namespace platform
